/*
 * Shows the map of one adventure with its levels as numbered stones, and starts the level that the
 * player taps. Creation loads the package and its levels, and fails if either is broken; opening
 * then fills the title, the gifts, the map and the inbox count, and pays a prize that is due. A
 * tapped level is recorded in GState along with the adventure, and the window that begins the
 * level reports back whether to play. Playing closes the map and loads the game; another result
 * clears the active adventure.
 */
#include "windows/adventure/TZWindowAdventuresSelectorNew.h"

#include "dialogs/Loop.h"
#include "state/GState.h"
#include "state/player/InboxManager.h"
#include "state/player/UserProfile.h"
#include "utils/LevelManager.h"
#include "utils/Logger.h"
#include "utils/Preloader.h"
#include "windows/adventure/AdventureSelector.h"
#include "windows/adventure/TZWindowAdventureFinish.h"
#include "windows/level/KeysRow.h"
#include "windows/level/TZWindowLevelBegin.h"
#include "windows/shop/TZWindowBuyLives.h"
#include "windows/social/PopInbox.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr char kDesignFile[] = "/data.xml";
constexpr Size kUsualMapSize{800, 600};
constexpr kit::Skin kInbox{"Dialogs/AdventuresSelector/inbox_button_normal.png",
                           "Dialogs/AdventuresSelector/inbox_button_pressed.png"};

// Fades out and back in, 1.4 seconds in all; used as the loop of the glow behind an unplayed
// level.
ActionPtr pulse() {
    return act::sequence(act::ease(Ease::SineInOut, act::fadeTo(0.7f, 0)),
                         act::ease(Ease::SineInOut, act::fadeTo(0.7f, kOpaque)));
}

// A design file may spell a flag as a word or as a digit.
bool isFlipped(const Params& position) {
    const std::string flip = position.get("flip", "");
    return flip == "1" || flip == "true";
}

} // namespace

TZWindowAdventuresSelectorNew* TZWindowAdventuresSelectorNew::create(const AdventureManager::Adventure& shown,
                                                                     Callback onClosed) {
    return engine::create<TZWindowAdventuresSelectorNew>(shown, std::move(onClosed));
}

bool TZWindowAdventuresSelectorNew::init(const AdventureManager::Adventure& shown, Callback onClosed) {
    adventure = shown;
    // Both loads come before any part of the screen is built. On failure no map is created, and
    // the caller has to handle the null.
    if (!reader.loadXML(kDesignFile, adventure.path) ||
        !LevelManager::getInstance()->tryLoadLevels(adventure.mapId, adventure.path + kDesignFile,
                                                    AdventureManager::kLevelCount)) {
        Logger::error("TZWindowAdventuresSelectorNew:init", "The package of the adventure [%s] is broken",
                      adventure.id.c_str());
        return false;
    }
    gifts = UserProfile::getInstance()->getGifts();

    initScreen(std::move(onClosed));
    kit::loadOrbs();
    mainLayer = place(this, kit::group(), kit::kOrigin, kit::kAbovePlate);
    mapLayer = place(mainLayer, kit::group());
    titleNode = place(this, Node::create(), kit::kOrigin, {.z = kit::kFront, .scale = kTitleScale});
    giftNode = place(this, Node::create(), kit::kOrigin, kit::kFront);
    kit::listen(this, InboxManager::sigUpdate, &TZWindowAdventuresSelectorNew::onUpdateInbox);
    return true;
}

void TZWindowAdventuresSelectorNew::open() {
    if (getIsOpen()) {
        return;
    }
    MapScreen::open();
    // The title has to come first: updateContent writes into its label and onUpdateInbox into its
    // badge. The entry animation needs the level nodes from updateContent, and the prize comes
    // last so that its window opens over a finished map.
    updateTitle();
    updateGiftsButton();
    updateContent();
    onUpdateInbox();
    animateEntry();
    payPrizeIfDue();
}

void TZWindowAdventuresSelectorNew::close() {
    if (getIsOpen() && !busy) {
        MapScreen::close();
    }
}

void TZWindowAdventuresSelectorNew::onExit() {
    bookGifts();
    MapScreen::onExit();
}

void TZWindowAdventuresSelectorNew::updateTitle() {
    titleNode->removeAllChildren();
    hangTitleBar(titleNode, place(titleNode, kit::sprite(kTitlePlate), kit::kOrigin, kit::kBehind));
    titleLabel = place(titleNode, makeTitle("  "), kit::kOrigin, kit::kAbovePlate);
    addBackButton(titleNode, kit::windowTexts("shop")["button_back"],
                  {this, &TZWindowAdventuresSelectorNew::onClickClose});

    // The old badge went with the title's children. Unless the player is signed in through
    // Facebook it stays null, which tells onUpdateInbox that there is nothing to update.
    inboxBadge = nullptr;
    if (GState::getInstance()->isAuthMode(AuthMode::Facebook)) {
        addInboxButton();
    }
}

void TZWindowAdventuresSelectorNew::addInboxButton() {
    KXButton* button = claim(kit::button(kInbox, {this, &TZWindowAdventuresSelectorNew::onClickInbox}));
    // Further in from the right edge than the back button is from the left: 0.7 of its width to 0.1.
    place(titleNode, button, {titleBarReach() - 1.2f * kit::designSize(button).width, 0});
    inboxBadge = place(button, kit::group(), {50, 25}, {.z = kit::kAbovePlate, .scale = 0.8f});
    fadeIn(place(inboxBadge, kit::sprite("Dialogs/AdventuresSelector/inbox_count_background.png"),
                 kit::kOrigin, kit::kAbovePlate));
    inboxLabel = place(inboxBadge, kit::lightLabel("0", 42, {.fit = {44, 0}}), kit::kOrigin, kit::kFront);
    fadeIn(inboxLabel);
}

void TZWindowAdventuresSelectorNew::onUpdateInbox() {
    if (inboxBadge) {
        const int count = InboxManager::getInstance()->getMessageCount();
        // An empty inbox hides the badge, number and all.
        inboxBadge->setVisible(count != 0);
        inboxLabel->setString(std::to_string(count));
    }
}

void TZWindowAdventuresSelectorNew::onClickInbox() {
    if (!busy) {
        kit::playClick();
        PopInbox::create({})->open();
    }
}

// As in the browser, only this button leaves the adventure.
void TZWindowAdventuresSelectorNew::onClickClose() {
    if (!busy) {
        GState::getInstance()->setActiveAdventure({});
        kit::playClick();
        close();
        // The browser was closed when this map opened, so a new one is made for the way back.
        AdventureSelector::create()->open();
    }
}

void TZWindowAdventuresSelectorNew::updateContent() {
    mapLayer->removeAllChildren();
    // The nodes were children of the map layer just emptied; animateEntry must not meet them
    // again.
    levelNodes.clear();
    titleLabel->setString(reader.getTranslation().get("location_name", ""));
    const Size mapSize = addMapPicture();

    // Starts true so that the first level is open. With wins on levels 1 and 2, level 3 is open
    // too and level 4 is not. A level already won stays open whatever comes before it.
    bool followsWin = true;
    for (std::uint16_t level = 1; level <= AdventureManager::kLevelCount; ++level) {
        const bool won = UserProfile::getInstance()->getScore(adventure.mapId, level).score > 0;
        addLevel(level, won || followsWin, mapSize);
        followsWin = won;
    }
}

Size TZWindowAdventuresSelectorNew::addMapPicture() {
    constexpr char kKey[] = "map_background";
    Sprite* picture = place(mapLayer, packagePicture(kKey));
    // A package that names no background still gets its levels placed, on an area of the usual
    // size.
    if (!picture) {
        return kUsualMapSize;
    }
    // The borders hide where the landscape ends, on a screen that is wider still.
    const auto [left, right] = extendSideways(picture, reader.getParameterFile(kKey));
    if (screen().width > kit::designSize(picture).width) {
        place(picture, kit::sprite("maps/adventure/map_left.png"), {-kit::designSize(left).width, 0},
              {.anchor = Vec2{0.24f, 0}});
        place(picture, kit::sprite("maps/adventure/map_right.png"),
              kit::fraction(1, 0).moved(kit::designSize(right).width, 0), {.anchor = Vec2{0.76f, 0}});
    }
    return kit::designSize(picture);
}

void TZWindowAdventuresSelectorNew::addLevel(std::uint16_t level, bool isOpen, Size mapSize) {
    const Params position = reader.getPositionForLevel(level);
    // The design file gives percentages from the lower left corner, while the map is placed from
    // its centre. On a map of 800 by 600, x 75 and y 50 become the shares 0.25 and 0, which is 200
    // to the right of the centre. A missing value counts as 0, the left or lower edge.
    const Vec2 share = Vec2{position.get("x", 0.0f), position.get("y", 0.0f)} / 100.0f - 0.5f;
    Node* node = levelNodes.emplace_back(
        place(mapLayer, kit::group(), mapSize.at(share.x, share.y), kit::kAbovePlate));
    const auto addPicture = [&](const std::string& key, int z) {
        Sprite* picture = packagePicture(key);
        return place(node, isFlipped(position) ? kit::flippedX(picture) : picture, kit::kOrigin, z);
    };

    addPicture(isOpen ? "map_obelisk_1" : "map_obelisk_0", kit::kAbovePlate);
    if (isOpen) {
        const int keys = UserProfile::getInstance()->getScore(adventure.mapId, level).earned;
        // The range keeps the picture name within the ones made for a count of keys. An open level
        // without keys gets the pulsing glow behind its stone instead.
        if (keys >= 1 && keys <= KeysRow::kKeyCount) {
            addPicture(fmt::format("map_earned_{}", keys), kit::kAbovePlate);
        } else {
            kit::loop(addPicture("map_obelisk_glow", kit::kBehind), pulse());
        }
        // Only open levels get a touch area, so closed ones cannot be tapped. The tag carries the
        // level number to onClickLevel.
        place(node, claim(kit::hitArea({64, 64}, {this, &TZWindowAdventuresSelectorNew::onClickLevel})),
              kit::kOrigin, {.z = kit::kAbovePlate, .tag = level});
    }

    // Flattened, the number seems to lie on the stone.
    Node* face = place(node, kit::group(), kit::kOrigin, kit::kAbovePlate);
    face->setScaleY(0.7f);
    place(face, kit::label(std::to_string(level), 24, {kWhite, {64, 64, 64}}), kit::kOrigin,
          {.opacity = 220});
}

Sprite* TZWindowAdventuresSelectorNew::packagePicture(const std::string& key) const {
    const std::string file = reader.getParameterFile(key);
    // A key that the package does not define gives null, which addMapPicture checks for.
    return file.empty() ? nullptr : kit::sprite(file);
}

void TZWindowAdventuresSelectorNew::animateEntry() {
    for (const Node* holder : {titleNode, giftNode}) {
        for (const auto& control : holder->getChildren()) {
            fadeIn(control);
        }
    }
    // The stones pop up one after another in level order: the first after 0.1 seconds, the third
    // after 0.2.
    float delay = 0.1f;
    for (Node* node : levelNodes) {
        node->setScale(0.01f);
        node->runAction(act::sequence(act::delay(delay), act::elasticOut(act::scaleTo(0.8f, 1))));
        delay += 0.05f;
    }
}

void TZWindowAdventuresSelectorNew::payPrizeIfDue() {
    UserProfile* player = UserProfile::getInstance();
    if (!player->isAdventureReward(adventure.mapId)) {
        return;
    }
    // Cleared before the payment, so that opening the map again does not pay twice. It is cleared
    // even if the check of the last level below then fails.
    player->setAdventureReward(adventure.mapId, false);
    const vyr::Score last = player->getScore(adventure.mapId, AdventureManager::kLevelCount);
    if (last.score > 0 && last.earned > 0) {
        // A prize that is no number pays 0 coins, yet the window still opens.
        player->addCoins(TextValue::parse<int>(reader.getParameter("prize")).value_or(0), true);
        TZWindowAdventureFinish::create(adventure)->open();
    }
}

void TZWindowAdventuresSelectorNew::onClickLevel(Node* sender) {
    if (busy) {
        return;
    }
    // Without lives the shop opens instead, and neither the selected level nor the active
    // adventure is touched.
    if (GState::needToBuyLives()) {
        return TZWindowBuyLives::create()->open();
    }
    const auto level = static_cast<std::uint16_t>(sender->getTag());
    GState::getInstance()->setSelectedLevel(level);
    // Set before the next window is created, and taken back in onLevelBeginCallback if the player
    // does not go on to play.
    GState::getInstance()->setActiveAdventure(adventure);
    TZWindowLevelBegin::create(level, {this, &TZWindowAdventuresSelectorNew::onLevelBeginCallback})->open();
}

void TZWindowAdventuresSelectorNew::onLevelBeginCallback(Node* sender) {
    GState* game = GState::getInstance();
    // The window hands over its result as its tag. Any result but Play leaves the map open with no
    // active adventure.
    if (sender->getTag() != static_cast<int>(TZWindowLevelBegin::Result::Play)) {
        return game->setActiveAdventure({});
    }
    game->setActiveAdventure(adventure);
    close();
    // The level comes from GState, where onClickLevel stored it.
    Preloader::create()->loadGame(adventure.mapId, game->getSelectedLevel());
}
