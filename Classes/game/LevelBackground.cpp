/*
 * Finds the picture for a level and builds the landscape node from it. The pickers only name a
 * file, and the name is empty when the map chapter is not loaded or no adventure can be read. The
 * builder checks that the file exists and falls back before it loads anything.
 */
#include "game/LevelBackground.h"

#include "engine/render/ShaderCache.h"
#include "engine/scene/Director.h"
#include "game/Media.h"
#include "game/field/GPField.h"
#include "state/GState.h"
#include "utils/FileHelper.h"
#include "utils/LevelData.h"
#include "utils/MapManager.h"
#include "utils/SystemUtils.h"
#include "utils/TZDataReader.h"

using namespace engine;

namespace {

constexpr int kLocationsPerChapter = 20;

bool isOnDevice(const std::string& picture) {
    return !picture.empty() && FileHelper::isFileExist(FileHelper::getFullPath(picture));
}

// Tries the wanted picture, then a random location of chapter 0, and at last a fixed file.
std::string orStandIn(const std::string& picture) {
    if (isOnDevice(picture)) {
        return picture;
    }
    const int location = SystemUtils::getRandom(1, kLocationsPerChapter);
    const std::string standIn = MapManager::getInstance()->getChapterById(0).getBackground(location);
    return isOnDevice(standIn) ? standIn : "game/ui/background.jpg";
}

Sprite* addShade(Node* landscape, const Node* side, Vec2 pivot) {
    // The middle of the side's bottom edge goes through world space into the landscape's own
    // coordinates, where only its x is used.
    const Vec2 foot = side->convertToWorldSpace(side->getContentSize().at(0.5f, 0));
    Sprite* shade = media::spriteFromFile("game/ui/back_gradient.png");
    shade->setScale(landscape->getScale());
    shade->setAnchorPoint(pivot);
    shade->setPositionX(landscape->convertToNodeSpace(foot).x);
    landscape->addChild(shade);
    return shade;
}

} // namespace

std::string LevelBackground::ofMainMap(const LevelData& level) {
    MapManager* maps = MapManager::getInstance();
    const MapChapterData chapter = maps->getChapterByLevel(level.getLevelId());
    return maps->isChapterLoaded(chapter) ? chapter.getBackground(level.getLocationId()) : "";
}

std::string LevelBackground::ofActiveAdventure() {
    const AdventureManager::Adventure& adventure = GState::getInstance()->getActiveAdventure();
    TZDataReader design;
    if (adventure.empty() || !design.loadXML("/data.xml", adventure.path)) {
        return {};
    }
    return design.getParameterFile("game_background");
}

std::string LevelBackground::ofButterflyMap() {
    return "maps/butterfly/map.jpg";
}

Node* LevelBackground::create(const std::string& picture, const GPField& field) {
    Sprite* landscape = media::spriteFromFile(orStandIn(picture));
    // The same factor applies to the height: a picture 1000 wide in a window 750 wide is scaled to
    // 0.75. The floor of 1 keeps a blank sprite from dividing by zero.
    landscape->setScale(winSize().width / std::max(landscape->getContentSize().width, 1.0f));
    landscape->setPosition(winSize().center());
    landscape->setShaderProgram(shader::kPositionTexture);

    // The landscape has to be scaled and placed by now, since addShade converts into its
    // coordinates.
    addShade(landscape, field.getLeftSide(), anchor::kBottomRight);
    addShade(landscape, field.getRightSide(), anchor::kBottomLeft)->setFlipX(true);
    return landscape;
}
