/*
 * Parses a package's XML into a document that stays in memory, and answers lookups from it.
 * Parameters are copied out on loading, while translations and positions are searched in the
 * document at each call. File names pass through the package's folder or the built-in table before
 * a sheet or picture is loaded.
 */
#include "utils/TZDataReader.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "ui/KXSpriteBatchNode.h"
#include "utils/FileHelper.h"
#include "utils/Localization.h"
#include "utils/XmlUtils.h"

#include <fmt/format.h>

namespace {

const Params kBuiltInFiles = {
    {"game_girl_plist", "game/Design/game_girl_multplier.plist"},
    {"game_girl_image", "game/Design/game_girl_multplier.jpg"},
    {"game_bottombar_plist", "ui/bottom_bar/bottom_bar.plist"},
    {"game_bottombar_image", "ui/bottom_bar/bottom_bar.png"},
    {"game_large_key_image", "ui/bottom_bar/large_key.png"},
    {"game_revolver_plist", "game/FastOrbs/sprites_orbs_revolver.plist"},
    {"game_revolver_image", "game/FastOrbs/sprites_orbs_revolver.png"},
    {"earned_empty", "Dialogs/BeginEndLevel/key_empty.png"},
    {"earned_full", "Dialogs/BeginEndLevel/key_present.png"},
};

} // namespace

TZDataReader* TZDataReader::sharedDataReader() {
    static TZDataReader reader;
    return &reader;
}

bool TZDataReader::init() {
    loadedPath.clear();
    directory.clear();
    return true;
}

bool TZDataReader::loadXML(const std::string& file, const std::string& dir) {
    // With a dir the two are joined as they stand, so dir must bring its own separator if the file
    // needs one.
    const std::string path = dir.empty() ? FileHelper::getFullPath(file) : dir + file;
    if (!path.empty() && path == loadedPath) {
        return true;
    }
    const std::string text = FileHelper::getFileContent(path);
    // Nothing has been touched yet, so the file loaded before stays in use.
    if (text.empty()) {
        return false;
    }
    if (!XmlUtils::parse(text, document)) {
        // The document may no longer hold the former file. Were its path kept, a later request for
        // that file would return early above without reading it.
        loadedPath.clear();
        return false;
    }
    loadedPath = path;
    directory = dir;
    getParameters();
    return true;
}

void TZDataReader::getParameters() {
    parameters = XmlUtils::getAttributes(document.first_element_by_path("/container/params"));
}

// With the path forgotten, the next loadXML reads even the same file again. The document and the
// folder stay, so translations and positions still answer.
void TZDataReader::clear() {
    loadedPath.clear();
    parameters.clear();
    loadedSheets.clear();
}

std::string TZDataReader::getParameter(const std::string& key, const std::string& fallback) const {
    const std::string value = parameters.get(key, "");
    return value.empty() ? fallback : value;
}

std::string TZDataReader::getParameterWithCheckHD(const std::string& key) const {
    const std::string plain = getParameter(key);
    // At scale 2, "earned_full" is looked up as "earned_full-hd" first, and the plain value serves
    // as its fallback.
    return engine::contentScale() > 1 ? getParameter(key + "-hd", plain) : plain;
}

std::string TZDataReader::getParameterFile(const std::string& key, const std::string& fallback) const {
    // A downloaded package may only name files of its own.
    for (const std::string& name : {getParameterWithCheckHD(key), getParameter(key)}) {
        // A refused "-hd" name does not end the search: the plain name gets its own check.
        if (!name.empty() && !FileHelper::leavesFolder(name)) {
            return directory + "/" + name;
        }
    }
    // Built-in paths are complete, so the package's folder is not put before them.
    return kBuiltInFiles.get(key, fallback);
}

Params TZDataReader::getTranslation(const std::string& prefix) const {
    const std::string path =
        "/container/translations/" + prefix + Localization::getInstance()->getActiveLocale().code;
    return XmlUtils::getAttributes(document.first_element_by_path(path.c_str()));
}

Params TZDataReader::getPositionForLevel(int level) const {
    return XmlUtils::getAttributes(findPosition(level));
}

glm::vec2 TZDataReader::getPointPositionForLevel(int level) const {
    const auto position = findPosition(level);
    // A level without an entry gives a null node, whose attributes read as 0, so the result is (0,
    // 0).
    return {position.attribute("x").as_float(), position.attribute("y").as_float()};
}

pugi::xml_node TZDataReader::findPosition(int level) const {
    const auto query = fmt::format(R"(/container/positions/position[@level="{}"])", level);
    return document.select_node(query.c_str()).node();
}

KXSpriteBatchNode* TZDataReader::getSpriteBatchNodeForParameter(const std::string& sheetKey,
                                                                const std::string& imageKey,
                                                                unsigned capacity) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    const std::string sheet = getParameterFile(sheetKey);
    // The new name is recorded while the old one is taken out. On the first call for a key the old
    // name is empty, and nothing is removed.
    if (const std::string previous = std::exchange(loadedSheets[sheetKey], sheet);
        !previous.empty() && previous != sheet) {
        frames.removeSheet(previous);
    }
    frames.addSheet(sheet);
    return KXSpriteBatchNode::create(getParameterFile(imageKey), capacity);
}
