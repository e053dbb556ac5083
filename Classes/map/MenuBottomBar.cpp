#include "map/MenuBottomBar.h"

#include "dialogs/Kit.h"
#include "dialogs/StageConnection.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/BitmapLabel.h"
#include "state/GState.h"
#include "state/MapIds.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "utils/Localization.h"
#include "utils/Preloader.h"
#include "utils/ScreenLocker.h"
#include "utils/TZDataReader.h"
#include "utils/TimeUtils.h"
#include "utils/TouchManager.h"
#include "windows/settings/TZWindowSettingsTabs.h"
#include "windows/shop/TZWindowBuy.h"
#include "windows/shop/TZWindowBuyLives.h"
#include "windows/shop/TZWindowShop.h"

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int kSceneZ = 3;
// Before the map's drag, so that a touch on the bar's artwork does not scroll.
constexpr int kArtworkPriority = -100;
constexpr int kBuyCoinsPriority = kArtworkPriority - 1;

constexpr kit::Skin kPlus{"ui/bottom_bar/plus_normal.png", "ui/bottom_bar/plus_pressed.png"};
constexpr kit::Ink kLivesInk{kWhite, {90, 31, 0}};

// The liquid has this many levels above empty, which the usual five lives share out.
constexpr int kFullGlass = 9;
constexpr int kUsualMaxLives = 5;

constexpr float kTiltInterval = 0.2f;
constexpr float kTiltSmoothing = 0.05f;
constexpr float kMaxTilt = 45;
// More pull than this through the screen, and the device lies flat.
constexpr float kLyingFlat = 0.9f;
constexpr int kLevellingTag = 3342;

// A place in the column that the glass stands in.
constexpr kit::Spot glassColumn(float height) {
    return kit::fraction(0.7f, height);
}

std::string liquidFrame(int level) {
    return fmt::format("bottom_bar/lifes_{}.png", std::clamp(level, 0, kFullGlass));
}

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
    return part.contains(node.convertToNodeSpace(touch.getLocation()) / node.getContentSize().at(1, 1));
}

} // namespace

MenuBottomBar* MenuBottomBar::create(Scene* scene) {
    return engine::create<MenuBottomBar>(scene);
}

MenuBottomBar::MenuBottomBar()
    : buttonPriority(TouchManager::getInstance()->registerTopTouchPriority(this)) {}

MenuBottomBar::~MenuBottomBar() {
    TouchManager::getInstance()->freeTouchPriority(this);
}

bool MenuBottomBar::init(Scene* scene) {
    setContentSize({winSize().width, winSize().height / (GState::getInstance()->isIPad() ? 5 : 4.5f)});
    SpriteFrameCache::getInstance().addSheet(
        TZDataReader::sharedDataReader()->getParameterFile("game_bottombar_plist"));
    leftCorner = addCorner("bottom_bar/left_corner.png", anchor::kBottomLeft);
    rightCorner = addCorner("bottom_bar/right_corner.png", anchor::kBottomRight);
    if (!leftCorner || !rightCorner) {
        return false;
    }

    Node* plusButtons = addButtonHolder(leftCorner, 10);
    addPurse(plusButtons);
    addGlass(plusButtons);
    addShopAndSettings();
    addKeys();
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
        const kit::Spot rightEnd = kit::fraction(0.25f, height);
        return place(leftCorner, label, rightEnd.moved(-kBox.width / 2 * contentScale(), 0), 1);
    };
    crystalsLabel = addAmount(0.49f);
    coinsLabel = addAmount(0.22f);
}

void MenuBottomBar::addGlass(Node* buttons) {
    addLivesButton = kit::button(kPlus, {60, 60}, {this, &MenuBottomBar::onClickAddLives});
    addLivesButton->setSwallowsTouches(true);
    place(buttons, addLivesButton, kit::fraction(0.8f, 0.5f).moved(0, -2), 15);

    place(leftCorner, kit::frame(liquidFrame(0)), glassColumn(0.35f));
    livesFill = place(leftCorner, kit::frame(liquidFrame(0)), glassColumn(0.35f));
    livesLabel = place(leftCorner, cornerLabel("0", 38, kLivesInk), glassColumn(0.42f), 1);
    livesTimer = place(leftCorner, cornerLabel("00:00", 24, kLivesInk), glassColumn(0.23f), 1);
    place(leftCorner, kit::frame("bottom_bar/lifes_glass.png"), glassColumn(0.35f), 2);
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
    onLocaleChanged();

    for (KXButton* button : {shopButton, settingsButton}) {
        button->setPriority(buttonPriority);
        button->setSwallowsTouches(true);
    }
    Node* buttons = addButtonHolder(rightCorner, 0);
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
    if (UserShop::getInstance()->isPurchased(ProductId::IMMORTABILITY)) {
        setLivesMode(LivesMode::Permanent);
    } else if (const std::int64_t left = UserProfile::getInstance()->getImmortalityTime(); left > 0) {
        setLivesMode(LivesMode::Timed);
        livesTimer->setString(TimeUtils::formatTime(left));
    } else {
        setLivesMode(LivesMode::Counted);
        showLivesCount();
    }
}

void MenuBottomBar::setLivesMode(LivesMode mode) {
    if (std::exchange(livesMode, mode) == mode) {
        return;
    }
    const bool counted = mode == LivesMode::Counted;
    leftCorner->removeChild(std::exchange(unlimitedMark, nullptr));
    livesLabel->setVisible(counted);
    addLivesButton->setEnabled(counted);
    if (counted) {
        shownMaxLives = 0;
        return;
    }

    const bool timed = mode == LivesMode::Timed;
    addLivesButton->setVisible(false);
    livesFill->setFrame(liquidFrame(kFullGlass));
    livesTimer->setVisible(timed);
    livesTimer->setPosition(glassColumn(0.28f).in(*leftCorner));
    unlimitedMark = place(leftCorner, kit::frame("bottom_bar/lifes_infinity.png"),
                          glassColumn(timed ? 0.46f : 0.36f), livesLabel->getZOrder());
}

void MenuBottomBar::showLivesCount() {
    const UserProfile* player = UserProfile::getInstance();
    const std::int16_t lives = player->getLives();
    const std::int16_t maximum = player->getMaxLives();
    const bool refilling = lives < maximum;
    if (refilling) {
        livesTimer->setString(TimeUtils::formatTime(player->getNextLifeTime()));
    }
    if (lives == shownLives && maximum == shownMaxLives) {
        return;
    }
    shownLives = lives;
    shownMaxLives = maximum;

    livesFill->setFrame(liquidFrame(maximum > kUsualMaxLives ? lives : lives * kFullGlass / kUsualMaxLives));
    livesLabel->setString(std::to_string(lives));
    livesLabel->setPosition(glassColumn(refilling ? 0.42f : 0.35f).in(*leftCorner));
    livesTimer->setPosition(glassColumn(0.23f).in(*leftCorner));
    livesTimer->setVisible(refilling);
    addLivesButton->setVisible(refilling);
}

void MenuBottomBar::setLivesEffect(int gained) {
    auto* number = BitmapLabel::create(fmt::format("{:+d}", gained), "NumbersFont.fnt");
    if (place(leftCorner, number, kit::fraction(0.85f, 0.8f), 7)) {
        const ActionPtr intoGlass = act::jumpTo(1, glassColumn(0.4f).in(*leftCorner), 10, 1);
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
    livesAtWindowOpen = shownLives;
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
    if (window->getTag() != 0 && shownLives != livesAtWindowOpen) {
        setLivesEffect(shownLives - livesAtWindowOpen);
    }
}

void MenuBottomBar::onSettingsCallback(Node* window) {
    using Result = TZWindowSettingsTabs::Result;
    const auto result = static_cast<Result>(window->getTag());
    if (result == Result::SignIn || result == Result::SignedOut) {
        Preloader::create()->loadSplash(/*signIn=*/result == Result::SignIn);
    }
}

bool MenuBottomBar::onTouchBegan(const Touch& touch) {
    const Rect lowerHalf{0, 0, 1, 0.5f};
    return touchesPart(touch, *this, {0, 0, 1, 0.1f}) || touchesPart(touch, *leftCorner, lowerHalf) ||
           touchesPart(touch, *leftCorner, {0, 0, 0.5f, 1}) || touchesPart(touch, *rightCorner, lowerHalf) ||
           touchesPart(touch, *rightCorner, Rect::between({1 / 3.0f, 0}, {1, 1}));
}

void MenuBottomBar::didAccelerate(Vec3 acceleration) {
    if (std::abs(acceleration.z) > kLyingFlat) {
        return levelLiquid();
    }
    livesFill->stopActionByTag(kLevellingTag);
    const UserProfile* player = UserProfile::getInstance();
    if (player->getLives() == 0 || player->getLives() == player->getMaxLives()) {
        return;
    }
    tilt = glm::mix(tilt, Vec2{acceleration}, kTiltSmoothing);
    const float angle = -glm::degrees(std::atan2(tilt.y, tilt.x)) - 90;
    livesFill->setRotation(std::clamp(std::trunc(angle * 10) / 10, -kMaxTilt, kMaxTilt));
}

void MenuBottomBar::levelLiquid() {
    if (livesFill->getRotation() == 0) {
        return;
    }
    if (livesFill->getActionByTag(kLevellingTag)) {
        tilt = {0, -1};
    } else {
        livesFill->runAction(act::tagged(kLevellingTag, act::rotateTo(1, 0)));
    }
}

void MenuBottomBar::keyBackClicked() {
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
    if (KXDialog::getCountOfOpenedWindows() == 0) {
        TZWindowShop::create(Callback{})->open();
    }
}
