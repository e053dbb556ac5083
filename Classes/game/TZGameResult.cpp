// The end of an attempt: its message, the booking of its result, and the windows that lead on from there.
#include "backend/storage/UserProfile.h"
#include "com/gcenter/Achivements.h"
#include "com/gcenter/GCenter.h"
#include "dialogs/PopMessageBox.h"
#include "game/Lessons.h"
#include "game/Media.h"
#include "game/TZGame.h"
#include "state/GState.h"
#include "state/events/ButterflyChallenge.h"
#include "state/events/ChestChallenge.h"
#include "state/events/DailyChallenge.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"
#include "utils/FileWriter.h"
#include "utils/LevelManager.h"
#include "utils/Localization.h"
#include "utils/MapManager.h"
#include "utils/Preloader.h"
#include "utils/TZSound.h"
#include "windows/account/PopConnect.h"
#include "windows/events/PopButterflyBegin.h"
#include "windows/events/PopButterflyLose.h"
#include "windows/events/PopButterflyReward.h"
#include "windows/events/PopButterflyWon.h"
#include "windows/events/PopChestChallengeReward.h"
#include "windows/events/PopDailyChallengeReward.h"
#include "windows/events/PopDailyChallengeSlot.h"
#include "windows/level/TZWindowGameMessageBox.h"
#include "windows/level/TZWindowLevelBegin.h"
#include "windows/level/TZWindowLevelEnd.h"
#include "windows/offers/TZWindow4LifeLost.h"
#include "windows/offers/TZWindowBuyOrbAndBonusLives.h"
#include "windows/shop/TZWindowNewOrbAvailable.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr float kMessageSeconds = 3;
constexpr std::int16_t kMostGifts = 5;
constexpr int kLossesBeforeOffer = 3;
// The tag of a window whose answer is to play.
constexpr int kPlay = 1;
constexpr char kLostLifeShownKey[] = "HelpIsShowLostLife";

// By stage. The last stage pays through the event's prize instead.
constexpr std::array<std::uint16_t, 6> kButterflyCoins{300, 300, 500, 700, 1000, 0};

// The text key is null for a message that has no text of its own.
struct Ending {
    const char* textKey;
    ENDWINDOW_MODE window;
};

Ending endingOf(GPMessage message) {
    switch (message) {
    case GPMessage::OutOfShots: return {"no_bubble", ENDWINDOW_MODE::NoBubble};
    case GPMessage::Won: return {"good", ENDWINDOW_MODE::Good};
    case GPMessage::PandoraHit: return {"hit_spirit", ENDWINDOW_MODE::HitSpirit};
    case GPMessage::NoKeys: return {"no_keys", ENDWINDOW_MODE::NoKeys};
    // Left ends up here. showMessage returns before it would need the text, but showLevelFinish
    // still uses the window mode.
    default: return {nullptr, ENDWINDOW_MODE::PressExit};
    }
}

std::uint16_t after(std::uint16_t levelId) {
    // The sum is an int and narrows to 16 bits on return.
    return levelId + 1;
}

std::uint16_t lastLevelWon() {
    return UserProfile::getInstance()->getLastLevel();
}

void goToMainMap(std::uint16_t levelId) {
    Preloader::create()->loadMap(kMainMapId, levelId);
}

// To the first level that the player has yet to win.
void goToFrontier() {
    // With 41 as the last level won, the map opens at 42.
    goToMainMap(after(lastLevelWon()));
}

void openBeginWindow(KXDialog* window, std::uint16_t mapId, std::uint16_t levelId) {
    // The ids are captured by value, because the answer comes after this function has returned.
    window->tagCallback = [=](int answer) {
        if (answer == kPlay) {
            Preloader::create()->loadGame(mapId, levelId);
        } else {
            Preloader::create()->loadMap(mapId, levelId);
        }
    };
    window->open();
}

bool hasLifeBooster() {
    const BusterManager* boosters = BusterManager::getInstance();
    return boosters->getItem(BusterType::EthernalLife).isActive() ||
           boosters->getItem(BusterType::Additional4Lives).isActive();
}

} // namespace

void TZGame::showMessage(GPMessage message) {
    if (endMessage != GPMessage::None) {
        return;
    }
    endMessage = message;
    stopActionByTag(kEndCountTag);
    TZSound::getInstance()->stopMusic();
    media::play(isWon() ? "Sounds/game_win_level.mp3" : "Sounds/game_lose_level.mp3");
    // Leaving skips the text and the delay and books the result at once. The losing sound has
    // already started, since isWon is false here.
    if (message == GPMessage::Left) {
        onLevelResultCallback();
        return;
    }

    const Texts texts = Localization::getInstance()->getPopupDictionary("popup_end_level");
    const std::string text = texts[endingOf(message).textKey];
    // Both kinds of box end in this callback, so the result is booked when the message closes, not
    // when it appears.
    const Callback onClosed{this, &TZGame::onLevelResultCallback};
    if (!isWon()) {
        PopMessageBox::create(text, kMessageSeconds, onClosed)->openWithDelay(kWindowDelay);
        return;
    }
    // These are the two feats whose counters loadLevel reset. They are claimed only for a win on
    // the main map, from level 2 on.
    if (getLevelId() > 1 && level->getMapId() == kMainMapId) {
        Achivements::getInstance()->activate(Feat::WinWithoutMiss, 0, false);
        Achivements::getInstance()->activate(Feat::WinWithoutSwap, 0, true);
    }
    TZWindowGameMessageBox::create(text, kMessageSeconds, onClosed)->openWithDelay(kWindowDelay);
}

// What the result brings to the events lands on the disk with the result itself.
void TZGame::onLevelResultCallback() {
    // Has to live until the method ends, so that its scope spans the booking, the follow-up and
    // the saving of the achievements.
    const FileWriter::Together together;
    if (getLevelId() == 0) {
        bookFirstLevel();
    } else {
        // Booked before the follow-up, which asks the stored state, such as the last level won or
        // whether lives are needed.
        bookResult();
        if (mode == Mode::Main) {
            followUpOnMainMap();
        } else {
            showLevelFinish();
        }
    }
    Achivements::getInstance()->save();
    // Cleared as soon as the result is booked. The destructor does the same for an attempt that
    // goes without one.
    GState::getInstance()->setInGame(false);
}

// The lesson that the game opens with cannot be lost, and has no end window.
void TZGame::bookFirstLevel() {
    Achivements::getInstance()->activate(Feat::TutorialFinished, 0, false);
    // The message is not looked at: level 0 is booked as won however it ended.
    GState::getInstance()->winLevel(kMainMapId, 0);
    runAfter(kWindowDelay, [] {
        GState::getInstance()->setSelectedLevel(1);
        goToMainMap(1);
    });
}

void TZGame::fillPlayData() const {
    PlayData& result = *GState::getInstance()->getPlayData();
    result.mapId = level->getMapId();
    result.levelId = getLevelId();
    result.keys = getLevelKeys();
    result.score = getLevelScore();
    // Seven presents are booked as five.
    result.gifts = std::min(getLevelPresents(), kMostGifts);
    result.moves = getLevelShoots();
    if (mode == Mode::Butterfly) {
        // The stage is the index into the table, and larger numbers use the last entry: stage 2
        // pays 500, stage 5 and above pay 0.
        result.coins = kButterflyCoins[std::min<std::size_t>(getLevelId(), kButterflyCoins.size() - 1)];
    } else {
        // The keys count from 1 and the record's coins from 0: three keys ask for index 2. Without
        // a key the index stays at 0 instead of falling to -1.
        result.coins = getLevelCoins() + level->getCoinsByKey(std::max(getLevelKeys() - 1, 0));
    }
}

void TZGame::bookResult() {
    // The figures are stored for a loss as well, and before GState books the attempt.
    fillPlayData();
    const std::uint16_t mapId = level->getMapId();
    if (!isWon()) {
        GState::getInstance()->loseLevel(mapId, getLevelId());
        return;
    }
    GState::getInstance()->winLevel(mapId, getLevelId());
    // Adventures and butterfly stages add nothing to the leaderboard or to the feats of a
    // location. The keys are read after winLevel, so that a gain booked there is included.
    if (mode == Mode::Main) {
        GCenter::getInstance()->submitLeaderboardScore(UserProfile::getInstance()->getKeysPresent(mapId));
        Achivements::getInstance()->activate(Feat::LocationWon, level->getLocationId(), false);
        Achivements::getInstance()->activate(Feat::LocationMastered, level->getLocationId(), false);
    }
}

// A running event may take the place of the end window.
void TZGame::followUpOnMainMap() {
    const DailyChallenge* daily = DailyChallenge::getInstance();
    // The daily challenge goes first: on one of its levels, neither the chests nor the end window
    // get a turn.
    if (daily->isActive() && daily->isChallengeLevel(getLevelId())) {
        followUpDailyChallenge();
        return;
    }

    ChestChallenge* chests = ChestChallenge::getInstance();
    if (isWon() && chests->isActive()) {
        // Winning level 9 unlocks level 10, provided that the event counts level 10 among its own.
        if (chests->isChallengeLevel(after(getLevelId()))) {
            chests->unlockLevel(after(getLevelId()));
        }
        // Asked after any win while the event runs, not only when a level was unlocked just now.
        // The end window is skipped, and onPostLevelFinish finds no tag from it and returns to the
        // map.
        if (chests->hasReward()) {
            PopChestChallengeReward::create({this, &TZGame::onPostLevelFinish})->open();
            return;
        }
    }
    showLevelFinish();
}

void TZGame::followUpDailyChallenge() {
    if (!isWon()) {
        goToFrontier();
        return;
    }
    DailyChallenge* daily = DailyChallenge::getInstance();
    // The win has to be entered before isComplete is asked, or the last level would be missing
    // from the answer.
    daily->winLevel(getLevelId());
    if (daily->isComplete()) {
        // onPostLevelFinish is not given the window, so the tag has to be on this layer before the
        // window closes.
        setTag(kTagDailyComplete);
        PopDailyChallengeReward::create({this, &TZGame::onPostLevelFinish})->open();
    } else {
        PopDailyChallengeSlot::create({this, &TZGame::onDailyChallengeCallback})->open();
    }
}

void TZGame::onDailyChallengeCallback(Node* window) {
    GState* game = GState::getInstance();
    game->setActiveAdventure({});
    // The window's tag is the level to play next, and a value below 1 means that there is none. A
    // tag of 57 starts level 57 of the main map.
    if (window->getTag() < 1) {
        goToFrontier();
        return;
    }
    media::play("Sounds/02_click(2).mp3");
    game->setSelectedLevel(static_cast<std::uint16_t>(window->getTag()));
    Preloader::create()->loadGame(kMainMapId, game->getSelectedLevel());
}

// Can run several times for one attempt, since the offers and the lesson come back here. The first
// pass may offer lives and otherwise counts a loss; later passes go on to the lesson, the offer
// after repeated losses, and at last the result window.
void TZGame::showLevelFinish(Node* sender) {
    // A reference into the play data held by GState, so the streak carries over from one attempt
    // to the next.
    std::uint16_t& lossStreak = GState::getInstance()->getPlayData()->lossStreak;
    // The lesson on lost lives also comes back without a sender, and must not count the loss again.
    if (!sender && !std::exchange(finishBegun, true)) {
        if (GState::needToBuyLives()) {
            lossStreak = 0;
            // When this opens a window, the method returns before the count below, so the streak
            // stays at 0.
            if (offerLives()) {
                return;
            }
        }
        lossStreak += isWon() ? 0 : 1;
    }
    if (teachLostLife()) {
        return;
    }
    // The third loss in a row gets here. Setting the streak to 0 before opening also keeps the
    // call on closing from making the offer again. If the offer has nothing to give, the streak
    // stands and the next loss asks again.
    if (lossStreak >= kLossesBeforeOffer) {
        if (auto* offer = TZWindow4LifeLost::create({this, &TZGame::showLevelFinish}); offer->hasBuster()) {
            lossStreak = 0;
            offer->open();
            return;
        }
    }

    if (endMessage == GPMessage::Left) {
        // A player who leaves has not gone through lose, so the field is brought to a stop here.
        state = GPState::Stop;
    } else if (isWon()) {
        lossStreak = 0;
    }
    TZSound::getInstance()->playMusic("Sounds/menu_background.mp3", true);
    if (mode == Mode::Butterfly) {
        showButterflyResult();
    } else {
        TZWindowLevelEnd::create(getLevelId(), endingOf(endMessage).window,
                                 {this, &TZGame::onLevelFinishCallback})
            ->open();
    }
}

// Whether a window opened.
bool TZGame::offerLives() {
    const Callback goOn{this, &TZGame::showLevelFinish};
    // A guest on the main map is asked to connect instead of being shown the purchase.
    if (GState::getInstance()->isAuthMode(AuthMode::Guest) && level->getMapId() == kMainMapId) {
        PopConnect::create(goOn)->open();
        return true;
    }
    auto* offer = TZWindowBuyOrbAndBonusLives::create(goOn);
    // The window has to be created before it can say whether it has anything to offer. If not, it
    // stays closed and showLevelFinish carries on.
    if (offer->hasBuster()) {
        offer->open();
    }
    return offer->hasBuster();
}

// Whether the lesson began. It sets the profile's flag itself, and comes back to showLevelFinish.
bool TZGame::teachLostLife() {
    vyr::UserProfile* profile = vyr::UserProfile::getInstance();
    if (level->getMapId() != kMainMapId || isWon() || profile->get_Internal(kLostLifeShownKey, false)) {
        return false;
    }
    // The lesson is for a player who has neither an active life booster nor any immortality left.
    if (!hasLifeBooster() && UserProfile::getInstance()->getImmortalityTime() < 1) {
        showTutorial(lesson::kLifeLost);
        return true;
    }
    // For a protected player the flag is set without the lesson, so later losses do not bring it
    // up either.
    profile->put_Internal(kLostLifeShownKey, true);
    vyr::UserProfile::save();
    return false;
}

void TZGame::showButterflyResult() {
    const std::uint16_t mapId = level->getMapId();
    const std::uint16_t stage = getLevelId();
    if (isWon() && stage == ButterflyChallenge::kStageCount) {
        KXDialog* prize = PopButterflyReward::create();
        // Whatever the answer, the way leads back to the main map.
        prize->tagCallback = [](int /*answer*/) { goToFrontier(); };
        prize->open();
        return;
    }

    // The cast gives both branches one common type, which the conditional needs.
    KXDialog* window = isWon() ? static_cast<KXDialog*>(PopButterflyWon::create(mapId, stage))
                               : PopButterflyLose::create(mapId, stage);
    // The layer itself is captured for showLevelBegin, so it has to outlive the window. The ids
    // are copies.
    window->tagCallback = [this, mapId, stage](int answer) {
        if (answer == kPlay) {
            showLevelBegin();
        } else {
            Preloader::create()->loadMap(mapId, stage);
        }
    };
    window->open();
}

void TZGame::onLevelFinishCallback(Node* window) {
    // Kept on the layer because the orb window may come in between, and onPostLevelFinish reads
    // the choice from there.
    setTag(window->getTag());
    const std::uint16_t next = after(getLevelId());
    // An orb is announced only for a win on the furthest level won so far, and it is the one that
    // belongs to the level after it.
    if (isWon() && getLevelId() == lastLevelWon() && TZWindowNewOrbAvailable::checkIsShow(next)) {
        TZWindowNewOrbAvailable::create(next, {this, &TZGame::onPostLevelFinish})->open();
    } else {
        onPostLevelFinish();
    }
}

void TZGame::onPostLevelFinish() {
    switch (getTag()) {
    case kTagDailyComplete: return goToFrontier();
    case kTagNext: return goToNextLevel();
    case kTagReplay: return proposeLevel(getLevelId());
    // Exit and any other tag lead to the map. With 12 as the last level won, leaving 12 opens the
    // map at 13, while leaving a replayed 8 opens it at 8.
    default: return goToMainMap(getLevelId() == lastLevelWon() ? after(getLevelId()) : getLevelId());
    }
}

// The next location may have to be unlocked first, which is done on the map.
void TZGame::goToNextLevel() {
    const std::uint16_t nextId = after(getLevelId());
    const LevelData* next = LevelManager::getInstance()->tryGetLevel(level->getMapId(), nextId);
    // The last level of a location is a multiple of its length. Were that 10, the step from 9 to
    // 10 would stay inside and the step from 10 to 11 would cross.
    const bool sameLocation = getLevelId() % MapManager::LEVELS_PER_LOCATION != 0;
    // The record is tested first, because its location is read next. Without a further level, the
    // map opens instead.
    if (next && (sameLocation || next->getLocationId() <= UserProfile::getInstance()->getUnlocks())) {
        proposeLevel(nextId);
    } else {
        goToMainMap(nextId);
    }
}

void TZGame::proposeLevel(std::uint16_t levelId) {
    // showLevelBegin takes the level from GState, so the choice has to be stored before the call.
    GState::getInstance()->setSelectedLevel(levelId);
    showLevelBegin();
}

void TZGame::showLevelBegin() {
    if (mode == Mode::Butterfly) {
        const ButterflyChallenge* event = ButterflyChallenge::getInstance();
        // The stage comes from the event's own progress, not from the level that this layer has
        // just played.
        const std::uint16_t stage = after(event->getLevelId());
        if (!event->isPlayable()) {
            // The time is up: back to the event's map, which shows the stages as they stood.
            Preloader::create()->loadMap(event->getMapId(), stage);
            return;
        }
        openBeginWindow(PopButterflyBegin::create(event->getMapId(), stage), event->getMapId(), stage);
    } else {
        const std::uint16_t selected = GState::getInstance()->getSelectedLevel();
        // The map stays that of the level just played, so a replay in an adventure remains in that
        // adventure.
        openBeginWindow(TZWindowLevelBegin::create(selected), level->getMapId(), selected);
    }
}
