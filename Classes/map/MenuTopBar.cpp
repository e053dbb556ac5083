/*
 * Fills the map's upper edge with the avatar, event, offer, chapter and adventure buttons and
 * opens their windows. Each entry into the scene empties one scaled panel and builds it again,
 * while the inbox and picture signals refresh just the part they concern. init has to come first:
 * it makes the panel and registers the touch priority that is handed on to buttons, which the
 * destructor gives back. A chapter picked in the selector ends in a level load, at once or after a
 * download, and the daily event's answer goes through level_start.
 */
#include "map/MenuTopBar.h"

#include "dialogs/Kit.h"
#include "dialogs/StageConnection.h"
#include "dialogs/TZSelectorBlink.h"
#include "map/ButterflyButton.h"
#include "map/DailyEventButton.h"
#include "map/LevelStart.h"
#include "map/MainMap.h"
#include "map/MapLook.h"
#include "map/MapSelector.h"
#include "map/SpecialOfferButton.h"
#include "splash/TZWindowUpdateInProgress.h"
#include "state/GState.h"
#include "state/MapIds.h"
#include "state/content/PictureManager.h"
#include "state/events/ButterflyChallenge.h"
#include "state/events/DailyChallenge.h"
#include "state/player/InboxManager.h"
#include "state/player/UserProfile.h"
#include "utils/MapManager.h"
#include "utils/Preloader.h"
#include "utils/SystemUtils.h"
#include "utils/TouchManager.h"
#include "windows/account/PopConnect.h"
#include "windows/adventure/AdventureSelector.h"
#include "windows/events/PopButterflyChallenge.h"
#include "windows/events/PopDailyChallengeSlot.h"
#include "windows/social/PopInbox.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kSceneZ = 3;
// Raised over their neighbours: the avatar and the chapter icon on the panel, the chapter's button over its
// icon.
constexpr int kRaisedZ = 15;
// Over the avatar's frame and over what takes taps on it.
constexpr int kInboxBadgeZ = kRaisedZ + 1;
// The window's height in the panel's units.
constexpr float kPanelHeight = 1000;

// The player's picture is brought to this width and height, in the avatar node's own units,
// whatever size it comes in.
constexpr float kAvatarSide = 192;
constexpr int kAvatarPictureTag = 1;
constexpr int kInboxButtonTag = 0;

bool isGuest() {
    return GState::getInstance()->isAuthMode(AuthMode::Guest);
}

Sprite* playersPicture() {
    const UserProfile* player = UserProfile::getInstance();
    return PictureManager::getInstance()->getPicture(player->getCorvexId(), player->getPicture());
}

void goToLevel(std::uint16_t level) {
    GState::getInstance()->setSelectedLevel(level);
    Preloader::create()->loadMap(kMainMapId, level);
}

} // namespace

MenuTopBar* MenuTopBar::create(Scene* scene) {
    return engine::create<MenuTopBar>(scene);
}

MenuTopBar::~MenuTopBar() {
    TouchManager::getInstance()->freeTouchPriority(this);
}

bool MenuTopBar::init(Scene* scene) {
    touchPriority = TouchManager::getInstance()->registerTopTouchPriority(this);
    // The panel is 1000 units high in a window of any size. For 1334 by 750 points the scale is
    // 0.75 and the content size about 1779 by 1000, so a node hung at {100, -100} from the top
    // left lands 75 points from both edges.
    const float scale = winSize().height / kPanelHeight;
    panel = place(this, Node::create(), kit::kOrigin, {.scale = scale});
    panel->setContentSize(winSize() / scale);

    kit::listen(this, InboxManager::sigUpdate, &MenuTopBar::onUpdateInbox);
    kit::listen(this, PictureManager::nsUpdate, &MenuTopBar::onUpdatePicture);
    scene->addChild(this, kSceneZ, kTag);
    return true;
}

void MenuTopBar::onEnter() {
    Layer::onEnter();
    loadPanelCenter();
}

// Starts from an empty panel, so a second entry doesn't double the buttons. addAvatar must run
// before onUpdateInbox: it makes the new avatar and inboxBadge, whose old nodes went with the
// panel's children.
void MenuTopBar::loadPanelCenter() {
    panel->removeAllChildren();
    addAvatar();
    addDailyEvent();
    addSpecialOffer();
    addChapterIcon();
    addAdventures();
    addButterflyEvent();
    onUpdateInbox();
}

// The corner is a fraction of the panel's size and the offset is added in panel units, so nodes at
// the top need a negative y. Any scale set on the node earlier is overwritten here.
void MenuTopBar::hang(Node* node, Vec2 corner, Vec2 offset, float scale, int z) {
    node->setPosition(panel->getContentSize().at(corner.x, corner.y) + offset);
    node->setScale(scale * contentScale());
    panel->addChild(node, z);
}

// Swallowing keeps a tap on the button from also reaching what lies under it with a later
// priority.
KXButton* MenuTopBar::ownButton(const char* picture, Callback onClick) const {
    KXButton* button = kit::button(picture, std::move(onClick));
    button->setPriority(touchPriority);
    button->setSwallowsTouches(true);
    return button;
}

void MenuTopBar::addAvatar() {
    avatar = Node::create();
    place(avatar, kit::sprite("Menu/Interface/avatar_frame.png"), kit::kOrigin, kit::kAbovePlate);
    showAvatarPicture(isGuest() ? kit::sprite("Menu/Interface/guest_avatar.png") : playersPicture());
    inboxBadge = place(avatar, Node::create(), {80, -110}, {.z = kInboxBadgeZ, .rotation = -30});
    // Only a guest's avatar takes taps, as an invitation to connect.
    if (isGuest()) {
        KXButton* invitation = kit::hitArea({200, 200}, {this, &MenuTopBar::connectToFacebook});
        invitation->setPriority(touchPriority);
        avatar->addChild(invitation);
    }
    hang(avatar, anchor::kTopLeft, {100, -100}, 0.8f, kRaisedZ);
}

// Without a picture the one already shown stays, which is why the test comes before the removal.
// Width and height are scaled apart, so a picture that isn't square is stretched: 96 by 128 gets
// factors 2 and 1.5 and becomes 192 by 192. The tag finds the old picture for replacement.
void MenuTopBar::showAvatarPicture(Sprite* picture) {
    if (!picture) {
        return;
    }
    picture->setScaleX(kAvatarSide / kit::designSize(picture).width);
    picture->setScaleY(kAvatarSide / kit::designSize(picture).height);
    avatar->removeChildByTag(kAvatarPictureTag);
    avatar->addChild(picture, kit::kPlate, kAvatarPictureTag);
}

void MenuTopBar::onUpdatePicture(const std::string& userId) {
    // The signal carries the id of the user whose picture changed; those of other users are
    // ignored.
    if (userId == UserProfile::getInstance()->getCorvexId()) {
        showAvatarPicture(playersPicture());
    }
}

// Builds the badge anew on each update, and leaves it empty without messages or outside Facebook
// sign-in. It needs the inboxBadge that addAvatar makes.
void MenuTopBar::onUpdateInbox() {
    inboxBadge->removeAllChildren();
    const std::uint16_t count = InboxManager::getInstance()->getMessageCount();
    if (count == 0 || !GState::getInstance()->isAuthMode(AuthMode::Facebook)) {
        return;
    }
    SystemUtils::getInstance()->setBadgeNumber(count);
    inboxBadge->addChild(ownButton("Menu/Interface/inbox_convert.png", {this, &MenuTopBar::onClickInbox}),
                         kit::kAbovePlate, kInboxButtonTag);
    inboxBadge->addChild(kit::label(std::to_string(count), 48, kBadgeInk), kit::kFront);
    // The badge node outlives its children, so the previous swaying still runs on it and would
    // pile up with the new one.
    inboxBadge->stopAllActions();
    inboxBadge->runAction(swaying(act::scaleTo(1, 1.1f), act::scaleTo(1, 0.9f)));
}

void MenuTopBar::addDailyEvent() {
    DailyChallenge* daily = DailyChallenge::getInstance();
    // An inactive challenge gets a reset first, which may start it; hence the second look at
    // isActive below.
    if (!daily->isActive()) {
        daily->reset();
    }
    if (!daily->isActive() || daily->isComplete()) {
        return;
    }
    auto* button = DailyEventButton::create();
    button->setPriority(touchPriority);
    button->setOnClick([this](DailyEventButton*) {
        PopDailyChallengeSlot::create({this, &MenuTopBar::onDailyEventCallback})->open();
    });
    hang(button, anchor::kTopLeft, {220, -170}, 1);
}

void MenuTopBar::addSpecialOffer() {
    // Null means that there is no offer to show, and the place stays free.
    if (auto* button = SpecialOfferButton::create()) {
        button->setPriority(touchPriority);
        hang(button, anchor::kTopLeft, {510, -100}, 1);
    }
}

void MenuTopBar::addChapterIcon() {
    const MapChapterData chapter = MapManager::getInstance()->getChapterById(MainMap::getShownChapterId());
    // Without chapter data or its picture the whole holder is left out, and with it the button
    // that opens the selector.
    Sprite* icon = chapter.empty() ? nullptr : kit::sprite(chapter.getIcon());
    if (!icon) {
        return;
    }
    Node* holder = Node::create();
    place(holder, icon, kit::kOrigin, {.z = kit::kAbovePlate, .scale = 1.5f});
    place(holder,
          ownButton("Menu/Interface/button_selectmap_active.png", {this, &MenuTopBar::onClickMapSelector}),
          kit::kOrigin, {.z = kRaisedZ, .tag = chapter.getId()});
    hang(holder, anchor::kTopRight, {-100, -90}, 0.7f, kRaisedZ);
}

void MenuTopBar::addAdventures() {
    if (!UserProfile::getInstance()->isAdventureEnabled() || AdventureManager::getInstance()->empty()) {
        return;
    }
    Node* holder = Node::create();
    // The sprite made in the condition only tests that the picture exists. Without it the button
    // and its blink are left out, but the element below is still added.
    if (constexpr char kIcon[] = "Dialogs/AdventuresSelector/icon_uni.png"; kit::sprite(kIcon)) {
        KXButton* button = place(holder, ownButton(kIcon, {this, &MenuTopBar::onClickAdventures}),
                                 kit::kOrigin, kit::kFront);
        place(button, TZSelectorBlink::create(0.7f), kit::kOrigin,
              {.z = kit::kSparkle, .scale = 0.75f, .opacity = 0});
    }
    place(holder, kit::sprite("ui/bottom_bar/day_night_elem.png"), {0, -28},
          {.z = kit::kAbovePlate, .scale = 0.77f});
    hang(holder, anchor::kTopRight, {-270, -95}, 1.5f, kit::kFront);
}

void MenuTopBar::addButterflyEvent() {
    if (ButterflyChallenge::getInstance()->isValid()) {
        auto* button = ButterflyButton::create();
        button->setOnTouch([] { PopButterflyChallenge::create({})->open(); });
        hang(button, anchor::kTopRight, {-450, -90}, 1);
    }
}

void MenuTopBar::connectToFacebook() {
    kit::playClick();
    // Asked again at the tap, because the hit area stays until the next rebuild even if the player
    // has stopped being a guest by then.
    if (isGuest()) {
        PopConnect::create({})->open();
    }
}

void MenuTopBar::onClickMapSelector() {
    // The selector opens only over a map scene that isn't being edited.
    if (const MainMap* map = GState::getInstance()->getMapScene(); map && !map->isEditMode()) {
        MapSelector::create({this, &MenuTopBar::onMapSelected})->open();
    }
}

void MenuTopBar::onClickAdventures() {
    AdventureSelector::create({})->open();
}

void MenuTopBar::onClickInbox() {
    kit::playClick();
    PopInbox::create({})->open();
}

void MenuTopBar::onMapSelected(Node* selector) {
    const int picked = static_cast<MapSelector*>(selector)->getSelectedChapter();
    // Closing without a choice, or choosing the chapter already on show, changes nothing.
    if (picked == MapSelector::kNoChapter || picked == MainMap::getShownChapterId()) {
        return;
    }
    MapManager* maps = MapManager::getInstance();
    const MapChapterData chapter = maps->getChapterById(picked);
    if (chapter.empty()) {
        return;
    }

    // Takes the player's next level, held within the chapter. For a chapter of levels 21 to 40, a
    // last level of 5 gives 21, 30 gives 31, and 57 gives 40.
    const std::uint16_t next = UserProfile::getInstance()->getLastLevel() + 1;
    const std::uint16_t level = std::min(std::max(next, chapter.getLevelStart()), chapter.getLevelFinish());
    if (maps->isChapterLoaded(chapter)) {
        goToLevel(level);
    } else if (maps->tryDownload(chapter)) {
        auto* window = TZWindowUpdateInProgress::create();
        // The level is captured by value and goToLevel is a free function, so the callback doesn't
        // depend on this bar still existing.
        window->completionCallback = [level] { goToLevel(level); };
        window->open();
    }
}

// The picker's tag is the level that it drew, if the player wants to play it.
void MenuTopBar::onDailyEventCallback(Node* picker) {
    // A tag of 0 or less stops before select is called, and playSelected runs only when select has
    // accepted the level.
    if (picker->getTag() > 0 && level_start::select(picker->getTag())) {
        level_start::playSelected();
    }
}
