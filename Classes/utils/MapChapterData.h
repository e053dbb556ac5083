#pragma once

#include <cstdint>
#include <string>

namespace pugi {
class xml_node;
}

// One chapter of the main map: its range of levels, and where its files are.
class MapChapterData {
public:
    // An empty chapter.
    explicit MapChapterData(std::uint16_t id = 0) : id(id) {}

    // Reads a <map> element of the chapter table.
    void loadFromXML(const pugi::xml_node& node);

    bool empty() const { return levelStart == 0 || levelCount == 0; }
    std::uint16_t getId() const { return id; }
    std::uint16_t getLevelStart() const { return levelStart; }
    std::uint16_t getLevelFinish() const { return levelFinish; }
    std::uint16_t getLevelCount() const { return levelCount; }

    // The content package that brings the chapter.
    const std::string& getPackageName() const { return packageName; }
    // The chapter's folder, without a closing "/".
    const std::string& getPath() const { return path; }
    const std::string& getIcon() const { return icon; }
    // An empty chapter has neither of these pictures.
    std::string getPreview(bool locked) const;
    std::string getBackground(int number) const;

private:
    std::uint16_t id;
    std::uint16_t levelStart = 0;
    std::uint16_t levelFinish = 0;
    std::uint16_t levelCount = 0;
    std::string packageName;
    std::string path;
    std::string icon;
};
