#pragma once

#include "utils/Params.h"

#include <glm/vec2.hpp>
#include <pugixml.hpp>

#include <map>
#include <string>

class KXSpriteBatchNode;

// Reads the design file of a content package: its picture names, texts and level positions.
// Every lookup falls back quietly.
class TZDataReader {
public:
    // Never loads a file, so it answers with the game's built-in pictures.
    static TZDataReader* sharedDataReader();

    virtual ~TZDataReader() = default;
    // Forgets which file and folder were loaded.
    virtual bool init();

    // Loads dir + file, or without a dir the file as the search paths find it, unless it is loaded already.
    bool loadXML(const std::string& file, const std::string& dir = {});
    // Reads the parameters from the document again.
    void getParameters();
    // Forgets the parameters and the loaded sheets.
    void clear();

    // An empty value counts as absent.
    std::string getParameter(const std::string& key, const std::string& fallback = {}) const;
    // Above content scale 1, the key with "-hd" appended is tried first.
    std::string getParameterWithCheckHD(const std::string& key) const;
    // The package's file for the key, or else the built-in one, or else the fallback.
    std::string getParameterFile(const std::string& key, const std::string& fallback = {}) const;

    // The texts under the prefix followed by the active language's code.
    Params getTranslation(const std::string& prefix = {}) const;
    Params getPositionForLevel(int level) const;
    glm::vec2 getPointPositionForLevel(int level) const;

    // Loads the sheet's frames in place of those that this reader last loaded for the same key.
    KXSpriteBatchNode* getSpriteBatchNodeForParameter(const std::string& sheetKey,
                                                      const std::string& imageKey, unsigned capacity);

private:
    pugi::xml_node findPosition(int level) const;

    // Empty unless both the document and the parameters are that file's.
    std::string loadedPath;
    pugi::xml_document document;
    std::string directory;
    Params parameters;
    std::map<std::string, std::string> loadedSheets;
};
