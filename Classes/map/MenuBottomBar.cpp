/*
 * Shows the player's purse, lives and keys along the bottom of the map and opens the shop,
 * settings and buying windows. init creates the two corners first and hangs everything else on
 * them, fills the labels once, and then listens to the profile and the language, whose signals
 * call the same update methods again. The lives and settings windows report back through callbacks
 * that read the window's tag. The bar also catches touches on its artwork and handles the back and
 * menu keys and the tilt of the device.
 */
#include "map/MenuBottomBar.h"

#include "dialogs/Kit.h"
#include "dialogs/LivesGlass.h"
#include "dialogs/StageConnection.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/BitmapLabel.h"
#include "state/GState.h"
#include "state/MapIds.h"
#include "state/player/UserProfile.h"
#include "utils/Localization.h"
#include "utils/Preloader.h"
#include "utils/ScreenLocker.h"
#include "utils/TZDataReader.h"
#include "utils/TouchManager.h"
#include "windows/settings/TZWindowSettingsTabs.h"
#include "windows/shop/TZWindowBuy.h"
#include "windows/shop/TZWindowBuyLives.h"
#include "windows/shop/TZWindowShop.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kSceneZ = 3;
// On the left corner: the plus buttons over the glass, and a change in lives between them.
constexpr int kPlusButtonsZ = kit::kOnTop;
constexpr int kLivesEffectZ = 7;
// In the plus buttons' holder, over the purse's plus.
constexpr int kAddLivesZ = 15;
// Before the map's drag, so that a touch on the bar's artwork does not scroll.
constexpr int kArtworkPriority = -100;
// A lower number is asked first. The artwork swallows touches, and the purse's plus lies within
// it, so the button has to come one step earlier, at -101.
constexpr int kBuyCoinsPriority = kArtworkPriority - 1;

constexpr kit::Skin kPlus{"ui/bottom_bar/plus_normal.png", "ui/bottom_bar/plus_pressed.png"};
constexpr kit::Ink kLivesInk{kWhite, {90, 31, 0}};

constexpr float kTiltInterval = 0.2f;

// The corners are frames of a sheet, and so are laid out in points rather than in design pixels.
KXLabelTTF* cornerLabel(const std::string& text, float fontSize, kit::Ink ink, kit::TextLayout layout = {}) {
    layout.box = layout.box * contentScale();
    return kit::label(text, fontSize * contentScale(), ink, layout);
}

// In this, a button's design pixel is one point of the corner.
Node* addButtonHolder(Node* corner, int z) {
    Node* holder = place(corner, Node::create(), kit::kOrigin, {.z = z, .scale = contentScale()});
    holder->setContentSize(kit::toPoints(corner->getContentSize()));
    return holder;
}

// `part` is in fractions of the node's size.
bool touchesPart(const Touch& touch, const Node& node, const Rect& part) {
    // Dividing by the size gives fractions: on a corner of 400 by 200, the point (100, 150)
    // becomes (0.25, 0.75).
    return part.contains(node.convertToNodeSpace(touch.getLocation()) / node.getContentSize().at(1, 1));
}

} // namespace

MenuBottomBar* MenuBottomBar::create(Scene* scene) {
    return engine::create<MenuBottomBar>(scene);
}

// The priority is registered under this object and stays taken until the destructor frees it;
// addShopAndSettings gives it to its two buttons.
MenuBottomBar::MenuBottomBar()
    : buttonPriority(TouchManager::getInstance()->registerTopTouchPriority(this)) {}

MenuBottomBar::~MenuBottomBar() {
    TouchManager::getInstance()->freeTouchPriority(this);
}

bool MenuBottomBar::init(Scene* scene) {
    // A window 900 high gets a bar of 200, or 180 on an iPad.
    setContentSize({winSize().width, winSize().height / (GState::getInstance()->isIPad() ? 5 : 4.5f)});
    SpriteFrameCache::getInstance().addSheet(
        TZDataReader::sharedDataReader()->getParameterFile("game_bottombar_plist"));
    leftCorner = addCorner("bottom_bar/left_corner.png", anchor::kBottomLeft);
    rightCorner = addCorner("bottom_bar/right_corner.png", anchor::kBottomRight);
    // Everything below hangs on the corners, so init fails without them, before the bar joins the
    // scene or listens to anything.
    if (!leftCorner || !rightCorner) {
        return false;
    }

    Node* plusButtons = addButtonHolder(leftCorner, kPlusButtonsZ);
    addPurse(plusButtons);
    addGlass(plusButtons);
    addShopAndSettings();
    addKeys();
    // These need the glass, its plus button and all three labels, so they follow the add methods.
    onUpdateLife();
    onUpdateCurrency();

    kit::listen(this, UserProfile::sigUpdateCurrency, &MenuBottomBar::onUpdateCurrency);
    kit::listen(this, UserProfile::sigUpdateLife, &MenuBottomBar::onUpdateLife);
    kit::listen(this, Localization::nsUpdate, &MenuBottomBar::onLocaleChanged);
    listenForTouches(kArtworkPriority, /*swallows=*/true);
    setKeypadEnabled(true);
    setAccelerometerEnabled(true, kTiltInterval);
    scene->addChild(this, kSceneZ, kTag);
    return true;
}

Sprite* MenuBottomBar::addCorner(const char* frame, Vec2 corner) {
    // The same vector serves as the place in the bar and as the picture's anchor, so each picture
    // sits flush in its corner and scales from there.
    Sprite* picture = place(this, kit::frame(frame), kit::fraction(corner.x, corner.y), {.anchor = corner});
    if (picture) {
        picture->setScale(0.9f * getContentSize().height / picture->getContentSize().height);
    }
    return picture;
}

void MenuBottomBar::addPurse(Node* buttons) {
    KXButton* plus = kit::button(kPlus, {60, 60}, {this, &MenuBottomBar::onClickBuyCoins});
    plus->setPriority(kBuyCoinsPriority);
    place(buttons, plus, kit::fraction(0.48f, 0.5f).moved(0, -2));

    const auto addAmount = [this](float height) {
        constexpr Size kBox{100, 40};
        KXLabelTTF* label = cornerLabel("0", 30, kit::kLight, {.box = kBox, .align = HAlign::Right});
        // The box ends a quarter of the way into the corner, and the icon stands after it.
        return place(leftCorner, label, kit::fraction(0.25f, height).movedByPoints(-kBox.width / 2, 0),
                     kit::kAbovePlate);
    };
    crystalsLabel = addAmount(0.49f);
    coinsLabel = addAmount(0.22f);
}

void MenuBottomBar::addGlass(Node* buttons) {
    addLivesButton = kit::button(kPlus, {60, 60}, {this, &MenuBottomBar::onClickAddLives});
    addLivesButton->setSwallowsTouches(true);
    place(buttons, addLivesButton, kit::fraction(0.8f, 0.5f).moved(0, -2), kAddLivesZ);

    // The count and the countdown show through the glass.
    constexpr int kTextZ = 1;
    glass = place(leftCorner, LivesGlass::create(leftCorner->getContentSize(), kLivesInk, 24, kTextZ));
}

Sprite* MenuBottomBar::getLivesIcon() const {
    return &glass->getLiquid();
}

void MenuBottomBar::addShopAndSettings() {
    KXButton* shopButton =
        kit::button("ui/bottom_bar/shop_button_normal.png", {this, &MenuBottomBar::onClickShop});
    settingsButton = kit::button("ui/bottom_bar/settings_normal.png", kit::kOwnSize, {"", 25, kit::kOnGreen},
                                 {this, &MenuBottomBar::onClickSettings});
    // To the right of the gear.
    const Size size = settingsButton->getContentSize();
    settingsButton->setTextPositionX(0.12f * size.width);
    settingsButton->getTextLabel()->fitTo({0.7f * size.width, size.height});
    // The button is made without text, so its first title is set here; later ones come with the
    // language signal.
    onLocaleChanged();

    for (KXButton* button : {shopButton, settingsButton}) {
        button->setPriority(buttonPriority);
        button->setSwallowsTouches(true);
    }
    Node* buttons = addButtonHolder(rightCorner, kit::kPlate);
    place(buttons, shopButton, kit::fraction(0.31f, 0.38f));
    place(buttons, settingsButton, kit::fraction(0.735f, 0.24f));
}

void MenuBottomBar::addKeys() {
    place(rightCorner, kit::frame("bottom_bar/key.png"), kit::fraction(0.91f, 0.49f));
    keysLabel = place(rightCorner, cornerLabel("0/0", 30, kit::kLight), kit::fraction(0.71f, 0.48f));
}

void MenuBottomBar::onUpdateCurrency() {
    const UserProfile* player = UserProfile::getInstance();
    crystalsLabel->setString(std::to_string(player->getMoney()));
    coinsLabel->setString(std::to_string(player->getCoins()));
    keysLabel->setString(
        fmt::format("{}/{}", player->getKeysPresent(kMainMapId), player->getKeysMaximum(kMainMapId)));
}

void MenuBottomBar::onLocaleChanged() {
    settingsButton->setText(kit::windowTexts("settings")["title"]);
}

void MenuBottomBar::onUpdateLife() {
    // The glass is refreshed before it is asked, and the plus shows only while lives refill.
    glass->refresh();
    addLivesButton->setVisible(glass->isRefilling());
}

void MenuBottomBar::setLivesEffect(int gained) {
    // The + in the format keeps the sign: 3 shows as +3 and -1 as -1.
    auto* number = BitmapLabel::create(fmt::format("{:+d}", gained), "NumbersFont.fnt");
    if (place(leftCorner, number, kit::fraction(0.85f, 0.8f), kLivesEffectZ)) {
        const ActionPtr intoGlass = act::jumpTo(1, leftCorner->getContentSize().at(0.7f, 0.4f), 10, 1);
        // The number jumps, shrinks and fades together over one second and then removes itself, so
        // nothing else has to keep track of it.
        number->runAction(
            act::sequence(act::spawn(act::scaleTo(1, 0.3f), intoGlass, act::fadeOut(1)), act::removeSelf()));
    }
}

void MenuBottomBar::onClickBuyCoins() {
    kit::playClick();
    TZWindowBuy::create(Callback{})->open();
}

void MenuBottomBar::onClickAddLives() {
    kit::playClick();
    // Kept for onAddLivesCallback, which needs the count from before the window opened.
    livesAtWindowOpen = UserProfile::getInstance()->getLives();
    TZWindowBuyLives::create({this, &MenuBottomBar::onAddLivesCallback})->open();
}

void MenuBottomBar::onClickShop() {
    kit::playClick();
    TZWindowShop::create(Callback{})->open();
}

void MenuBottomBar::onClickSettings() {
    kit::playClick();
    TZWindowSettingsTabs::create({this, &MenuBottomBar::onSettingsCallback})->open();
}

void MenuBottomBar::onAddLivesCallback(Node* window) {
    // Going from 2 lives to 5 gives 3. Any change while the window was open counts; a tag of 0 or
    // an unchanged count shows nothing.
    const int gained = UserProfile::getInstance()->getLives() - livesAtWindowOpen;
    if (window->getTag() != 0 && gained != 0) {
        setLivesEffect(gained);
    }
}

void MenuBottomBar::onSettingsCallback(Node* window) {
    using Result = TZWindowSettingsTabs::Result;
    const auto result = static_cast<Result>(window->getTag());
    if (result == Result::SignIn || result == Result::SignedOut) {
        // Both results lead to the splash scene, but only SignIn asks it to sign in; other results
        // leave the map as it is.
        Preloader::create()->loadSplash(/*signIn=*/result == Result::SignIn);
    }
}

// Returning true takes the touch from the map. Claimed are the lowest tenth of the bar, the lower
// half of each corner, the left half of the left one and the right two thirds of the right one;
// elsewhere the touch passes on, so the map can still be dragged there.
bool MenuBottomBar::onTouchBegan(const Touch& touch) {
    const Rect lowerHalf{0, 0, 1, 0.5f};
    return touchesPart(touch, *this, {0, 0, 1, 0.1f}) || touchesPart(touch, *leftCorner, lowerHalf) ||
           touchesPart(touch, *leftCorner, {0, 0, 0.5f, 1}) || touchesPart(touch, *rightCorner, lowerHalf) ||
           touchesPart(touch, *rightCorner, Rect::between({1 / 3.0f, 0}, {1, 1}));
}

void MenuBottomBar::didAccelerate(Vec3 acceleration) {
    glass->tilt(acceleration);
}

void MenuBottomBar::keyBackClicked() {
    // While the screen is locked the key does nothing. Otherwise it closes one dialog per press,
    // and leaves for the splash scene once none is open.
    if (ScreenLocker::isActive()) {
        return;
    }
    if (KXDialog::getCountOfOpenedWindows() > 0) {
        KXDialog::closeTopDialog();
    } else {
        Preloader::create()->loadSplash(/*signIn=*/false);
    }
}

void MenuBottomBar::keyMenuClicked() {
    // With a window open the key is ignored, so the shop does not stack on another one.
    if (KXDialog::getCountOfOpenedWindows() == 0) {
        TZWindowShop::create(Callback{})->open();
    }
}
