// The books of a level attempt: the held life, the boosters, the events' progress and the reports.

#include "backend/BackendDelegate.h"
#include "com/analytics/Analytics.h"
#include "engine/core/Random.h"
#include "state/GState.h"
#include "state/events/ButterflyChallenge.h"
#include "state/player/ScoreManager.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"
#include "state/shop/UserShop.h"
#include "utils/AlarmHelper.h"
#include "utils/FileWriter.h"
#include "utils/LevelManager.h"
#include "utils/Localization.h"
#include "utils/TimeUtils.h"

#include <algorithm>

using vyr::BackendDelegate;

namespace {

// Level 0 is no part of any map, and the backend never hears of it.
constexpr std::uint16_t kUnlistedLevel = 0;
constexpr std::uint16_t kMaxKeys = 3;
constexpr char kLivesReminder[] = "reminderLife";
constexpr int kLivesReminderTexts = 3;

bool isCurrentButterflyMap(std::uint16_t mapId) {
    // The map of an earlier challenge is a butterfly map too, but it does not pass.
    return isButterflyMap(mapId) && mapId == ButterflyChallenge::getInstance()->getMapId();
}

// A score of 0 is reported as a start from the map, any other as another try. A level without data
// goes out as version 1.0.
void reportStart(std::uint16_t mapId, std::uint16_t levelId, bool firstLoad) {
    const ScoreManager* scores = ScoreManager::getInstance();
    const LevelData* level = LevelManager::getInstance()->tryGetLevel(mapId, levelId);
    Analytics* analytics = Analytics::getInstance();
    analytics->event("LevelStart", {{"s", analytics->getSenderId()},
                                    {"st1", firstLoad ? "Firsttime" : "Returning"},
                                    {"st2", scores->getScore(mapId, levelId).score == 0 ? "map" : "tryagain"},
                                    {"st3", std::to_string(scores->getLastLevel(mapId))},
                                    {"l", std::to_string(levelId)},
                                    {"v", level ? level->getVersion() : "1.0"}});
}

void bookButterflyWin(std::uint16_t mapId, std::uint16_t stage) {
    if (isCurrentButterflyMap(mapId)) {
        ButterflyChallenge::getInstance()->setLevelId(stage);
    }
    // The last stage is reported even when its challenge is no longer the current one.
    if (stage == ButterflyChallenge::kStageCount) {
        ButterflyChallenge::reportStage(mapId, stage);
    }
}

void remindWhenLivesAreBack() {
    const Texts texts = Localization::getInstance()->getMobileWindowDictionary("push_notifications");
    const std::string text = texts[fmt::format("push_life_{}", engine::randomInt(1, kLivesReminderTexts))];
    // The time to refill from no lives to the maximum: with a maximum of 5, five life periods.
    const auto seconds =
        static_cast<int>(UserProfile::getInstance()->getMaxLives() * UserProfile::kLifePeriod);
    // The earlier reminder is removed first, so that a second loss does not leave two of them
    // pending.
    AlarmHelper::getInstance()->removeAlarm(kLivesReminder);
    AlarmHelper::getInstance()->scheduleAlarm(kLivesReminder, text, seconds);
}

void disarmBoosters() {
    BusterManager::getInstance()->setAutoActivate(false);
    BusterManager::getInstance()->reset();
}

} // namespace

bool GState::needToBuyLives() {
    // Lives have to be bought only when nothing replaces them: 0 lives with immortality time left,
    // or with the product purchased, still allow a start.
    const UserProfile* player = UserProfile::getInstance();
    return player->getLives() <= 0 && player->getImmortalityTime() <= 0 &&
           !UserShop::getInstance()->isPurchased(ProductId::IMMORTABILITY);
}

void GState::startLevel(std::uint16_t mapId, std::uint16_t levelId) {
    inGame = true;
    currentLevel = levelId;
    // reportWin() later sends the map and level kept here and counts the duration from this start
    // time.
    playData.mapId = mapId;
    playData.levelId = levelId;
    playData.moves = 0;
    playData.startTime = TimeUtils::getUTCTime();

    UserProfile::getInstance()->startLevel();
    BusterManager::getInstance()->setAutoActivate(true);
    BusterManager::getInstance()->activate();

    if (levelId != kUnlistedLevel) {
        // Beginning stage 5 sets the progress to 3, and winning it sets 5. The subtraction is done
        // in int, so stage 1 gives -1, which max() raises to 0.
        if (isCurrentButterflyMap(mapId)) {
            // A stage that is begun and not won costs the one before it too.
            ButterflyChallenge::getInstance()->setLevelId(std::max(levelId - 2, 0));
        }
        BackendDelegate::startLevel.emit(mapId, levelId, {});
    }
    reportStart(mapId, levelId, firstLoad);
}

// The score, the coins, the life given back and the report that tells the backend land on the disk as one.
void GState::winLevel(std::uint16_t mapId, std::uint16_t levelId) {
    // Needs a name and the first place: it lives until the function returns, whereas an unnamed
    // object would end with its own statement and group nothing.
    const FileWriter::Together together;
    playData.endTime = TimeUtils::getUTCTime();
    // Has to precede reportWin(), which leads to the score being stored. Afterwards a first win
    // would look like a repeat and yield no gifts.
    bookGifts(mapId, levelId);

    UserProfile* player = UserProfile::getInstance();
    // A butterfly win sends no winLevel report, so its coins are added with true. After
    // reportWin() the server credits them, hence false. Level 0 outside these maps brings no
    // coins.
    if (isButterflyMap(mapId)) {
        bookButterflyWin(mapId, levelId);
        player->addCoins(playData.coins, true);
    } else if (levelId != kUnlistedLevel) {
        reportWin();
        player->addCoins(playData.coins, false);
    }
    player->finishLevel(false);
    disarmBoosters();
    unlockBoosters();
}

// Only the first win of an adventure's level yields anything.
void GState::bookGifts(std::uint16_t mapId, std::uint16_t levelId) {
    UserProfile* player = UserProfile::getInstance();
    if (!isAdventureMap(mapId) || !player->getScore(mapId, levelId).empty()) {
        // Cleared so that whoever reads the play data afterwards sees no gifts for a repeated win
        // or for a map that is no adventure.
        playData.gifts = 0;
        return;
    }
    if (levelId == AdventureManager::kLevelCount) {
        player->setAdventureReward(mapId, true);
    }
    if (playData.gifts != 0) {
        player->addGifts(playData.gifts, true);
    }
}

// The backend client stores the score from this report, and the server credits its coins.
void GState::reportWin() const {
    vyr::Property fields;
    fields.put("coins", playData.coins);
    fields.put("moves", playData.moves);
    fields.put("time", playData.endTime - playData.startTime);
    // A win counts at least one key and at most three: 0 becomes 1, and 5 becomes 3.
    const auto keys = std::clamp<std::uint16_t>(playData.keys, 1, kMaxKeys);
    BackendDelegate::winLevel.emit(playData.mapId, playData.levelId, playData.score, keys, fields);
}

void GState::loseLevel(std::uint16_t /*mapId*/, std::uint16_t levelId) {
    UserProfile* player = UserProfile::getInstance();
    // Settles the held life first, so that the check below already counts the lost one.
    player->finishLevel(true);
    disarmBoosters();
    if (player->getLives() < 1) {
        remindWhenLivesAreBack();
    }
    Analytics::getInstance()->event("level_failed", {{"l", std::to_string(levelId)},
                                                     {"v", isAuthMode(AuthMode::Guest) ? "0" : "1"},
                                                     {"st1", "gprogress"}});
}
