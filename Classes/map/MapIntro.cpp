/*
 * Plays a timed opening over a strip of map locations: the strip pans for 13 seconds while clouds
 * slide in and two titles come and go, and then the tutorial level loads. init builds everything
 * in a fixed order, because the pan and the clouds read the scales that fitting to the window
 * sets. After that, actions and timers drive the scene, and the button that scene() hangs beside
 * the layer takes the same exit early.
 */
#include "map/MapIntro.h"

#include "dialogs/Kit.h"
#include "dialogs/TZSelectorBlink.h"
#include "engine/actions/Actions.h"
#include "map/CloudBank.h"
#include "map/MapLocation.h"
#include "map/MapStrip.h"
#include "state/MapIds.h"
#include "state/player/UserProfile.h"
#include "utils/MapManager.h"
#include "utils/Preloader.h"
#include "utils/TZSound.h"

using namespace engine;

namespace {

// The intro is laid out in a square of this many design pixels, which fills the window's height.
constexpr float kSide = 1300;
constexpr float kMiddle = kSide / 2;

constexpr std::size_t kLocationCount = 6;
// In map pixels.
constexpr float kPanStart = 3919.5f;
constexpr float kPanSeconds = 13;
constexpr float kTitlesStart = 2;
constexpr float kTitleStay = 4;
constexpr float kTitleSeconds = 0.5f;
constexpr std::uint16_t kTutorialLevel = 0;

constexpr int kCloudsZ = 10;
constexpr int kTitleZ = 20;

float squareScale() {
    return winSize().height / kit::toPoints(kSide);
}

void showTitle(KXLabelTTF* title) {
    title->setPosition(kit::point(kMiddle, kMiddle));
    title->setScale(3);
    title->runAction(act::spawn(act::fadeTo(kTitleSeconds, kOpaque), act::scaleTo(kTitleSeconds, 2)));
}

void hideTitle(KXLabelTTF* title) {
    title->runAction(act::spawn(act::fadeTo(kTitleSeconds, 0), act::scaleTo(kTitleSeconds, 1)));
}

} // namespace

Scene* MapIntro::scene() {
    auto* scene = Scene::create();
    auto* intro = engine::create<MapIntro>();
    scene->addChild(intro);
    // The button hangs on the scene, not on the intro, so the layer's own scale does not reach it
    // and it needs the square's scale itself.
    place(scene, intro->makeSkipButton(), kit::fraction(0.5f, 0.25f), {.scale = squareScale()});
    return scene;
}

Node* MapIntro::makeSkipButton() {
    Node* holder = kit::group();
    KXButton* button = place(holder,
                             kit::button({"Splash/buttonPlay_on.png", "Splash/buttonPlay_off.png"},
                                         {this, &MapIntro::onClickSkip}),
                             kit::kOrigin, {.z = kit::kAbovePlate, .opacity = 0, .hidden = true});
    Node* sparkle = place(button, TZSelectorBlink::create(0.7f), kit::kOrigin,
                          {.z = kit::kSparkle, .scale = 2.1f, .opacity = 0});
    // The button appears at 3 s, is opaque by 3.3 s and starts to fade at 9.3 s. show() has to
    // come before the fade, since a hidden node would not be drawn.
    button->runAction(act::sequence(act::delay(3), act::show(), act::fadeTo(0.3f, kOpaque), act::delay(6),
                                    act::call([sparkle] { sparkle->removeFromParent(); }),
                                    act::fadeTo(0.3f, 0), act::hide()));
    return holder;
}

bool MapIntro::init() {
    setContentSize({kSide, kSide});

    MapManager* maps = MapManager::getInstance();
    const MapChapterData chapter = maps->getChapterById(0);
    const std::vector<MapLocationData> records = maps->getLocationsData(chapter);
    strip = place(this, MapStrip::create());
    // span::first must not ask for more than there is, hence the min: four records give four
    // locations, ten give six.
    strip->addLocations(chapter.getId(), std::span{records}.first(std::min(records.size(), kLocationCount)));
    // Without height there is nothing to scale by, and fitToWindow would divide by zero.
    if (strip->getContentSize().height <= 0) {
        return true;
    }
    // This must precede updateLocations, since a location reads the flag only while it builds its
    // obelisks.
    for (MapLocation* location : strip->getLocations()) {
        location->setPlayable(false);
    }

    fitToWindow();
    updateLocations();
    startPan();
    addClouds();
    addTitles();
    return true;
}

void MapIntro::fitToWindow() {
    strip->setScale(kit::toPoints(kSide) / strip->getContentSize().height);
    setScale(squareScale());
    setAnchorPoint(anchor::kBottomLeft);
    // Centres the square: a window of 1600 by 1000 gives 300, and one taller than wide gives a
    // negative offset, which cuts both sides alike.
    setPositionX((winSize().width - winSize().height) / 2);
}

void MapIntro::updateLocations() {
    for (MapLocation* location : strip->getLocations()) {
        location->update();
    }
}

void MapIntro::startPan() {
    // Puts map pixel 3919.5 at the layer's x of 650. With both scales at 1 the strip then goes
    // from -3269.5 to -650, that is to the right, so the view travels back towards the first
    // locations.
    strip->setPositionX(kMiddle - kPanStart * strip->getScale());
    strip->runAction(
        act::sequence(act::ease(Ease::SineInOut, act::moveTo(kPanSeconds, {-kMiddle / getScale(), 0})),
                      act::call(this, &MapIntro::loadTutorialLevel)));
}

void MapIntro::addClouds() {
    Node* clouds = place(this, Node::create(), {kSide * 1.5f, 0},
                         {.z = kCloudsZ, .scale = strip->getScale() * contentScale()});
    clouds->runAction(
        act::sequence(act::delay(1), act::ease(Ease::SineOut, act::moveTo(2, kit::point(kSide * 0.7f, 0)))));

    Sprite* border = place(clouds, cloud_bank::border());
    Sprite* body = place(clouds, cloud_bank::body());
    if (border && body) {
        // The border is stretched to the strip's full height, and the body begins at its scaled
        // width: heights of 1000 and 500 give 2, and a border 100 wide puts the body at 200.
        const float scale = strip->getContentSize().height / kit::designSize(border).height;
        border->setScale(scale);
        body->setPositionX(border->getContentSize().width * scale);
        body->setScaleX(winSize().width / body->getContentSize().width * scale);
        body->setScaleY(scale);
    }
    clouds->addChild(cloud_bank::lightning());
}

void MapIntro::addTitles() {
    const Texts texts = kit::popupTexts("pop_LOCATION_UNLOCKED_first");
    const auto waitingTitle = [this](const std::string& text) {
        return place(this, kit::lightLabel(text, 46, {.box = {kMiddle, kMiddle}}), {kMiddle, -kMiddle},
                     {.z = kTitleZ, .scale = 2, .opacity = 0});
    };
    title1 = waitingTitle(texts["text_on_map_1"]);
    title2 = waitingTitle(texts["text_on_map_2"]);

    for (const int step : {0, 1, 2}) {
        // Fires at 2, 6 and 10 s, once for each case of changeTitleText, so the last title is gone
        // before the pan ends at 13 s.
        runAfter(kTitlesStart + kTitleStay * static_cast<float>(step), {this, &MapIntro::changeTitleText});
    }
}

void MapIntro::changeTitleText() {
    switch (titleState) {
    case TitleState::None:
        showTitle(title1);
        titleState = TitleState::First;
        break;
    case TitleState::First:
        hideTitle(title1);
        showTitle(title2);
        titleState = TitleState::Second;
        break;
    case TitleState::Second: hideTitle(title2); break;
    }
}

void MapIntro::loadTutorialLevel() {
    Preloader::create()->loadGame(kMainMapId, kTutorialLevel);
}

void MapIntro::onClickSkip() {
    kit::playInterfaceClick();
    loadTutorialLevel();
}

void MapIntro::onEnter() {
    Layer::onEnter();
    // Cleared on entry and not at the end, so it holds even if the player leaves midway.
    UserProfile::getInstance()->setIntro(false);
    TZSound::getInstance()->playMusic("Sounds/menu_background.mp3", /*loop=*/true);
}

void MapIntro::visit() {
    updateLocations();
    Layer::visit();
}
