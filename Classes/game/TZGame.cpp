// The attempt while it is played. What follows its end is in TZGameResult.cpp.
#include "game/TZGame.h"

#include "app/AppNotifications.h"
#include "com/gcenter/Achivements.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "game/Lessons.h"
#include "game/LevelBackground.h"
#include "game/Media.h"
#include "game/bubble/Bubble.h"
#include "game/field/GPCursor.h"
#include "game/field/GPField.h"
#include "game/hud/GPBottomPanel.h"
#include "game/hud/GPLeftPanel.h"
#include "game/hud/GPProgressBar.h"
#include "game/hud/GPRightPanel.h"
#include "game/tutorial/GPTutorial.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "utils/LevelManager.h"
#include "utils/Logger.h"
#include "utils/SystemUtils.h"
#include "utils/TZSound.h"
#include "windows/level/PopGameResume.h"
#include "windows/level/PopHitPandora.h"
#include "windows/offers/TZDynamicSpecialOffer.h"
#include "windows/offers/TZWindowBubblesCrystalsDirectPayment.h"
#include "windows/shop/TZWindowBuyAdditionalBubblesAndOrbs.h"
#include "windows/shop/TZWindowNewOrbAvailable.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// Maps up to this one are played by the main map's rules.
constexpr std::uint16_t kLastMainMapId = 17;
// The colour bottles appear once the player has passed this level.
constexpr std::uint16_t kLastLevelWithoutBottles = 6;
constexpr std::int16_t kExtraShots = 5;
// The tag of an offer that was bought.
constexpr int kBought = 1;

// On the level's scene: the background, then the game. The panels and windows lie over both.
constexpr int kBackgroundZ = 0;
constexpr int kGameZ = 1;

} // namespace

// The cast gives null both when there is no core and when the current one is not a TZGame.
TZGame* GetGameApp() {
    return dynamic_cast<TZGame*>(GPCore::getInstance());
}

// Looks up the record before anything is built. The game joins the scene before loadLevel runs,
// because loadBackground adds its picture to the game's parent. GState hears of the attempt only
// once the body has loaded.
Scene* TZGame::scene(std::uint16_t mapId, std::uint16_t levelId) {
    const LevelData* record = LevelManager::getInstance()->tryGetLevel(mapId, levelId);
    if (!record) {
        Logger::error("TZGame:scene", fmt::format("There is no level {} on map {}", levelId, mapId));
        return nullptr;
    }

    Scene* scene = Scene::create();
    auto* game = engine::create<TZGame>();
    // loadLevel hands the key scores to this panel's progress bar, so the panel has to exist by
    // then.
    game->bottomPanel = GPBottomPanel::create(scene);
    scene->addChild(game, kGameZ);
    if (!game->loadLevel(record)) {
        Logger::error("TZGame:scene",
                      fmt::format("The body of level {} on map {} is broken", levelId, mapId));
        // Actions and schedules would keep the scene alive.
        scene->cleanup();
        return nullptr;
    }
    // The new scene cannot be running yet, so this call only schedules another try.
    game->playLevel();
    GState::getInstance()->startLevel(mapId, levelId);
    return scene;
}

bool TZGame::init() {
    GPCore::init();
    GState::getInstance()->setInGame(true);
    scheduleUpdate();
    return true;
}

TZGame::~TZGame() {
    // When another core has become the instance, the in-game flag and the music are its concern,
    // and this one leaves them alone.
    if (getInstance() != this) {
        return;
    }
    GState::getInstance()->setInGame(false);
    // A level that failed to load goes while the map's music is already playing.
    if (level) {
        TZSound::getInstance()->stopMusic();
    }
}

bool TZGame::loadLevel(const LevelData* record) {
    level = record;
    const std::uint16_t mapId = record->getMapId();
    Logger::custom(fmt::format("TZGame::loadLevel - mapId:{}, levelId:{}", mapId, getLevelId()));
    // The butterfly check comes first, since the number alone would sort such a map with the
    // others. After that, map 17 is still a main map and map 18 an adventure.
    mode = isButterflyMap(mapId) ? Mode::Butterfly : mapId > kLastMainMapId ? Mode::Adventure : Mode::Main;
    adventure = mode == Mode::Adventure;
    if (!field->loadLevel(parseBody(record->getValue()))) {
        // The destructor takes this null to mean that the attempt did not begin, and leaves the
        // music playing.
        level = nullptr;
        return false;
    }
    // Reads the mode for the choice of picture, and the field for the places of the shades.
    loadBackground();

    Achivements* achievements = Achivements::getInstance();
    achievements->resetCounter(Feat::WinWithoutSwap, false);
    achievements->resetCounter(Feat::WinWithoutMiss, false);
    if (mode == Mode::Main) {
        achievements->activate(Feat::LevelPlayed, getLevelId(), false);
    }

    // Taken once the field is loaded, as the total against which showPandoraCount reports
    // progress.
    initialPandoras = field->getMatrix()->getPandoraCount();
    addLevelShoots(static_cast<std::int16_t>(record->getMoves()), false);
    bottomPanel->getProgressBar()->setKeysScores(record->getScores());
    rightPanel->setVisible(getLevelId() != 0);
    showPandoraCount();
    if (UserProfile::getInstance()->getLastLevel() > kLastLevelWithoutBottles) {
        leftPanel->loadBottles(field->getBubbleColors());
    }
    return true;
}

void TZGame::loadBackground() {
    const std::string picture = mode == Mode::Butterfly   ? LevelBackground::ofButterflyMap()
                                : mode == Mode::Adventure ? LevelBackground::ofActiveAdventure()
                                                          : LevelBackground::ofMainMap(*level);
    getParent()->addChild(LevelBackground::create(picture, *field), kBackgroundZ);
}

bool TZGame::isOnScreen() const {
    return runningScene() == getParent();
}

// Tries again every 0.01 s until this scene is the running one, because startTutorials adds its
// layer to whichever scene is running.
void TZGame::playLevel() {
    if (!isOnScreen()) {
        runAfter(0.01f, {this, &TZGame::playLevel});
        return;
    }
    // Without tutorials, the next update begins play. With them the state is Tutorial, in which
    // update does nothing, so play begins only when something else changes the state.
    if (level->getTutorials().empty()) {
        state = GPState::Start;
    } else {
        startTutorials();
    }
    // startTutorials has put the grid back by now, so this movement begins from where the grid
    // stood before.
    field->getMatrix()->updatePosition(true, false);
    if (Sprite* loaded = field->getCurrentBubble()->getBaseSprite()) {
        loaded->runAction(act::ease(Ease::SineIn, act::fadeIn(0.3f)));
    }
}

// A tutorial measures the field as it is built, so for that moment the grid stands where it will come to
// rest.
void TZGame::startTutorials() {
    state = GPState::Tutorial;
    GPMatrix* grid = field->getMatrix();
    const Vec2 beforeScrolling = grid->getPosition();
    grid->updatePosition(false, true);

    GPTutorial* tutorial = GPTutorial::create();
    tutorial->runTutorials(level->getTutorials());
    runningScene()->addChild(tutorial, GPTutorial::kSceneZ);
    // Undone within the same call, so no frame shows the grid at its resting place.
    grid->setPosition(beforeScrolling);
}

void TZGame::onEnter() {
    GPCore::onEnter();
    NotificationCenter& notifications = NotificationCenter::getInstance();
    notifications.addObserver(this, kNotificationGamePause, &TZGame::onNotificationPause);
    notifications.addObserver(this, kNotificationComeToForeground, &TZGame::onNotificationResume);
    notifications.addObserver(this, kNotificationDialogOpen, &TZGame::onGamePause);
    notifications.addObserver(this, kNotificationDialogClose, &TZGame::onGameResume);

    TZSound::getInstance()->backgroundEffectsPreload(this);
    if (getLevelId() != 0) {
        TZSound::getInstance()->playMusic("Sounds/game_background.mp3", true);
    }
}

void TZGame::onExit() {
    // Takes back the observers that onEnter adds; entering again registers them anew.
    NotificationCenter::getInstance().removeAllObservers(this);
    GPCore::onExit();
}

// Does one step for the current state. Start, Stop, OutOfShots and PandoraHit are left by the very
// method they call, so each entry into them is handled once. The last three states wait for a
// callback or another object to move the attempt on.
void TZGame::update(float dt) {
    switch (state) {
    case GPState::Start: return start();
    case GPState::Playing: return stepPlay();
    case GPState::FinishingFlights: return stepLastFlights(dt);
    case GPState::Stop: return stop();
    case GPState::OutOfShots: return offerExtraShots();
    case GPState::PandoraHit: return offerToContinue();
    case GPState::Counting:
    case GPState::Waiting:
    case GPState::Tutorial: return;
    }
}

void TZGame::start() {
    state = GPState::Playing;
    showAimIfRotating();
    // If the special offer shows, the orb window waits for its callback; if not, it is tried at
    // once. Level 0 gets neither.
    if (getLevelId() != 0 &&
        !TZDynamicSpecialOffer::getInstance()->showBeginLevelOnce({this, &TZGame::onNewOrbAvailable})) {
        onNewOrbAvailable();
    }
}

void TZGame::onNewOrbAvailable() {
    if (TZWindowNewOrbAvailable::checkIsShow(getLevelId())) {
        TZWindowNewOrbAvailable::create(getLevelId())->open();
    }
}

// Needed at the start and again after a pause, because onGamePause hides the cursor.
void TZGame::showAimIfRotating() {
    if (field->getTouchController()->getMovement() == GPMovement::Rotate) {
        field->setCursorEnabled(true);
    }
}

// The step is fixed, so that a shot always lands where its aim line ended.
void TZGame::stepPlay() {
    field->update(Director::kFrameInterval);
    // The state is asked again because the field's update may have changed it, and a level is
    // completed only while it is still being played.
    if (!field->getMatrix()->checkPandoraBubbles() && hasState(GPState::Playing)) {
        completeLevel();
    }
    if (shownPandoras != field->getMatrix()->getPandoraCount()) {
        showPandoraCount();
    }
}

// Reports what is gone out of the total: with 5 at the start and 3 left, the panel gets 2 and 5.
// The remembered count lets stepPlay refresh the panel only when the number changes.
void TZGame::showPandoraCount() {
    shownPandoras = field->getMatrix()->getPandoraCount();
    leftPanel->updatePandora(static_cast<std::int16_t>(initialPandoras - shownPandoras),
                             static_cast<std::int16_t>(initialPandoras));
}

void TZGame::completeLevel() {
    // Reading the flag also clears it, so the sound plays once for each time it was set.
    if (std::exchange(pandoraFallSound, false)) {
        media::play("Sounds/game_level_complete.mp3");
    }
    // Level 0 closes with a tutorial, the others with their last flights and the count of what
    // remains.
    if (getLevelId() == 0) {
        showTutorial(lesson::kFirstLevelDone);
    } else {
        state = GPState::FinishingFlights;
    }
    // What still hangs is told to fall, the loaded bubble goes and aiming ends, so that no new
    // shot joins those in flight.
    field->getMatrix()->fireEventToAll(BubbleEvent::Fall);
    field->setCurrentBubbleType(BubbleType::None, BubbleColor::None);
    field->setCursorEnabled(false);
    field->getCursor()->showLocked = true;
}

void TZGame::stepLastFlights(float dt) {
    // Passes the real frame time, unlike stepPlay. Counting begins only when no flight is left.
    field->update(dt);
    if (field->getFlightBubbles().empty()) {
        state = GPState::Counting;
        collectRemainingBubbles();
    }
}

void TZGame::stop() {
    // Leaves Stop at once, so that the next update does not clear the field a second time.
    state = GPState::Waiting;
    field->getMatrix()->fireEventToAll(BubbleEvent::Kill);
    field->setCurrentBubbleType(BubbleType::None, BubbleColor::None);
    for (Bubble* flight : field->getFlightBubbles()) {
        if (flight->isEmpty()) {
            flight->switchState(StateId::Dead);
        }
    }
    field->showSuperFloor(false);
    field->showElectric(false);
    field->showFog(false);
    // These run as actions on the field, so a change of state alone would not end them.
    field->stopActionByTag(GPConfig::FIELD_ACTION_TIMER);
    field->stopActionByTag(GPConfig::FIELD_ACTION_TORNADO);
}

void TZGame::lose(GPMessage reason) {
    // A message after the first is ignored, yet the state goes to Stop either way.
    showMessage(reason);
    state = GPState::Stop;
}

// Waiting is set before a window opens, or the next frame would ask again. The direct payment
// offer is tried first, then the shop window. A refusal comes back here through OutOfShots, and
// unless the direct offer shows again, the attempt is then lost.
void TZGame::offerExtraShots() {
    state = GPState::Waiting;
    const Callback onClosed{this, &TZGame::onExtraBubblesCallback};
    if (TZWindowBubblesCrystalsDirectPayment::checkIsShow()) {
        if (auto* offer = TZWindowBubblesCrystalsDirectPayment::create(onClosed)) {
            offer->open();
            return;
        }
    }
    if (extraShotsRefused) {
        lose(GPMessage::OutOfShots);
    } else {
        // The window is told how many purchases were made before: 0 the first time, 1 after one.
        TZWindowBuyAdditionalBubblesAndOrbs::create(extraShotPurchases, onClosed)
            ->openWithDelay(kWindowDelay);
    }
}

void TZGame::onExtraBubblesCallback(Node* window) {
    // A purchase also clears an earlier refusal, so the shop window can open again when these
    // shots run out.
    extraShotsRefused = window->getTag() != kBought;
    if (extraShotsRefused) {
        state = GPState::OutOfShots;
        return;
    }
    addExtraShots(kExtraShots);
    ++extraShotPurchases;
    state = GPState::Playing;
}

void TZGame::offerToContinue() {
    // Keeps update from coming back here while the field shakes and the window is delayed.
    state = GPState::Waiting;
    missMatch();
    Achivements::getInstance()->activate(Feat::PandoraHit, 0, true);
    SystemUtils::getInstance()->setVibrate(0.5f);
    shakeField();

    const Bubble* hit = field->getMatrix()->getHitBubble();
    // takeOnce has to stand last, because asking it spends the flag. A hit on another type of
    // bubble must not use up the lesson.
    if (hit && hit->hasType(BubbleType::Pandora) && lesson::takeOnce("tut_pandora_hit")) {
        showTutorial(lesson::kPandoraHit);
        return;
    }
    // Once refused, the offer is not made again.
    auto* offer = continueRefused
                      ? nullptr
                      : PopHitPandora::create(++pandoraHits, {this, &TZGame::onHitPandoraCallback});
    // There may be no offer even without a refusal, and the attempt is then lost in the same way.
    // The count passed to create is 1 for the first offer.
    if (offer) {
        offer->openWithDelay(kWindowDelay);
    } else {
        lose(GPMessage::PandoraHit);
    }
}

void TZGame::onHitPandoraCallback(Node* window) {
    if (window->getTag() != kBought) {
        // The state leads back to offerToContinue, which now finds the refusal and ends the
        // attempt.
        continueRefused = true;
        state = GPState::PandoraHit;
        return;
    }
    // Marks the bubbles for an update and runs it with a zero step, so the grid is brought up to
    // date before play goes on.
    field->getMatrix()->setShouldUpdateBubbles(true);
    field->getMatrix()->update(0);
    state = GPState::Playing;
}

void TZGame::onGamePause() {
    // A count, not a switch, because dialogs can overlap: with two open, closing one leaves 1 and
    // the field stays inactive.
    ++pauseDepth;
    field->setActive(false);
    field->setCursorEnabled(false);
    // The last key of a finished level may fly on under the banner.
    bottomPanel->setPaused(endMessage == GPMessage::None);
}

void TZGame::onGameResume() {
    // A dialog of the previous screen may close without this level having seen it open.
    if (pauseDepth == 0 || --pauseDepth > 0) {
        return;
    }
    field->setActive(true);
    // As long as nothing has been shot, the bubble timer starts over after a pause.
    if (field->isFirstShoot()) {
        field->resetBubbleTimer();
    }
    showAimIfRotating();
    bottomPanel->setPaused(false);
}

void TZGame::onNotificationPause() {
    // An open dialog already holds the game, and outside Playing there is nothing to pause.
    if (pauseDepth > 0 || !hasState(GPState::Playing)) {
        return;
    }
    // During a change of scene the pause is put off by 0.1 s, and the next try checks depth and
    // state anew.
    if (!isOnScreen()) {
        runAfter(0.1f, {this, &TZGame::onNotificationPause});
        return;
    }
    onGamePause();
    // Lets onNotificationResume tell this pause from one made by a dialog. The window it opens
    // calls onGameResume, which takes back the depth added here.
    pausedBySystem = true;
}

void TZGame::onNotificationResume() {
    // Clearing the flag as it is read keeps a second return to the foreground from opening a
    // second window.
    if (std::exchange(pausedBySystem, false)) {
        PopGameResume::create({this, &TZGame::onGameResume})->open();
    }
}
