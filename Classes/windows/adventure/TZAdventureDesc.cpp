/*
 * Draws one adventure tile and passes taps on it to the opener given at creation. The tile starts
 * with two empty nodes: setIconType fills the upper one with frame, icon and touch area, and
 * setTextType fills the lower one with a title or a key count. Each rebuilds its node when its
 * type changes, so the selector can set a provisional look first and correct it later.
 */
#include "windows/adventure/TZAdventureDesc.h"

#include "dialogs/Kit.h"
#include "dialogs/Loop.h"
#include "engine/core/Random.h"
#include "utils/FileHelper.h"
#include "utils/Logger.h"

#include <fmt/format.h>

using namespace engine;

namespace {

Sprite* picture(const std::string& name) {
    return kit::sprite("Dialogs/AdventuresSelectorNew/" + name);
}

KXLabelTTF* caption(const std::string& text, float fontSize, Color color) {
    return kit::label(text, fontSize, {color, {18, 62, 0}},
                      {.fit = {150, 0}, .shadowSize = 0.8f, .shadowOpacity = 0.9f});
}

} // namespace

TZAdventureDesc* TZAdventureDesc::create(const AdventureManager::AdventureConfig& config,
                                         const std::string& month, Opener opener) {
    return engine::create<TZAdventureDesc>(config, month, std::move(opener));
}

bool TZAdventureDesc::init(const AdventureManager::AdventureConfig& config, const std::string& month,
                           Opener opener) {
    mapId = config.mapId;
    id = config.name;
    title = month;
    // A goal that is no number becomes 0, which any key count reaches.
    goal = TextValue::parse<int>(config.goal).value_or(0);
    iconPath = AdventureManager::getInstance()->getIconPath(id);
    keyIconPath = AdventureManager::getInstance()->getKeyIconPath(id);
    openAdventure = std::move(opener);

    setContentSize({});
    iconNode = place(this, Node::create());
    textNode = place(this, Node::create());
    return true;
}

bool TZAdventureDesc::hasIcon() const {
    return FileHelper::isFileExist(iconPath);
}

void TZAdventureDesc::setIconType(TZAdventureIconType type) {
    // The exchange stores the new type and returns the old one, so an unchanged type keeps the
    // nodes it has.
    if (std::exchange(iconType, type) == type) {
        return;
    }
    iconNode->removeAllChildren();
    Sprite* backSprite = place(iconNode, picture("locked.png"));
    // The random factor turns each backing by 20 to 40 degrees in ten seconds, so the tiles do not
    // rotate in step.
    kit::loop(backSprite, act::rotateBy(10, -20 * randomReal(1, 2)));
    if (type != TZAdventureIconType::NoIcon && hasIcon()) {
        place(iconNode, kit::sprite(iconPath), kit::kOrigin, {.scale = 1.2f});
    }
    place(iconNode, picture("main_fraim.png"));
    if (type == TZAdventureIconType::Passed) {
        place(iconNode, picture("passed.png"), {0, -10});
        place(iconNode, caption("Passed", 24, kWhite), {0, -35}, kit::kAbovePlate);
    } else if (type == TZAdventureIconType::LastOpened) {
        place(iconNode, picture("notice_frame.png"));
    }
    // The touch area is rebuilt along with the icon. Until the first setIconType the tile takes no
    // taps.
    place(iconNode, kit::hitArea({128, 128}, {this, &TZAdventureDesc::buttonSelectLevelOnClick}),
          kit::kOrigin, kit::kAbovePlate);
    // The text hangs below the icon's centre by three quarters of the backing's height: 120 for a
    // backing 160 high.
    textNode->setPosition(kit::point(0, -0.75f * kit::designSize(backSprite).height));
}

void TZAdventureDesc::setTextType(TZAdventureTextType type) {
    // The keys may have changed, so they are always written anew.
    if (std::exchange(textType, type) == type && type != TZAdventureTextType::Keys) {
        return;
    }
    textNode->removeAllChildren();
    if (type == TZAdventureTextType::Title) {
        place(textNode, caption(title, 30, {254, 254, 194}), kit::kOrigin, kit::kAbovePlate);
    } else if (type == TZAdventureTextType::Keys) {
        place(textNode, kit::sprite(keyIconPath), {-50, 0}, {.scale = 0.2f});
        place(textNode, caption(fmt::format("{}/{}", keys, goal), 30, kWhite), kit::kOrigin,
              kit::kAbovePlate);
    }
}

void TZAdventureDesc::buttonSelectLevelOnClick() {
    Logger::info("Click Adventure [%s]", id.c_str());
    if (iconType == TZAdventureIconType::NoIcon) {
        shake();
    } else if (openAdventure) {
        openAdventure(id);
    }
}

void TZAdventureDesc::shake() {
    // A shake that began in the middle of another would leave the tile out of line.
    if (getRunningActionCount() > 0) {
        return;
    }
    // The steps are all built before the action runs, so each one starts from the resting
    // position. The last step(0) brings the tile back exactly there, after 0.16 seconds.
    const auto step = [&](float x) { return act::moveTo(0.04f, getPosition() + kit::point(x, 0)); };
    runAction(act::ease(Ease::SineInOut, act::sequence(step(5), step(0), step(-5), step(0))));
}
