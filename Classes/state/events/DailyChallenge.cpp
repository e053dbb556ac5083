#include "state/events/DailyChallenge.h"

#include "state/MapIds.h"
#include "state/events/NumberList.h"
#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"
#include "utils/LevelManager.h"
#include "utils/Logger.h"
#include "utils/MapManager.h"
#include "utils/TimeUtils.h"

#include <algorithm>

namespace {

// The levels before this one are lessons, and are never drawn.
constexpr std::uint16_t kFirstLevel = 10;
constexpr int kMaxDraws = 100;
// The stored text is "start,end,level", followed by the levels won.
constexpr std::size_t kHeadFields = 3;

std::uint16_t lastLevelWon() {
    return UserProfile::getInstance()->getLastLevel();
}

std::uint16_t lastLevelLoaded() {
    return LevelManager::getInstance()->getLastLevel(kMainMapId);
}

} // namespace

DailyChallenge* DailyChallenge::getInstance() {
    static DailyChallenge instance;
    return &instance;
}

DailyChallenge::DailyChallenge() {
    load();
}

void DailyChallenge::reset() {
    load();
}

bool DailyChallenge::isActive() const {
    return enabled && lastLevelWon() >= kEventsLevel && lastLevelLoaded() >= kFirstLevel &&
           TimeUtils::getLocalTime() < end;
}

std::int64_t DailyChallenge::getExpiredTime() const {
    return std::max<std::int64_t>(end - TimeUtils::getLocalTime(), 0);
}

std::uint16_t DailyChallenge::newLevelId() {
    const std::uint16_t won = lastLevelWon();
    const std::uint16_t loaded = lastLevelLoaded();
    const std::uint16_t limit = std::max(std::min(won, loaded), kFirstLevel);
    Logger::custom(fmt::format("DailyChallenge::newLevelId - {}, {}, {}", won, loaded, limit));

    for (int draw = 0; draw < kMaxDraws; ++draw) {
        levelId = MapManager::getRandomLevelId(kFirstLevel, limit);
        if (std::ranges::find(wonLevels, levelId) == wonLevels.end()) {
            break;
        }
    }
    save();
    return levelId;
}

void DailyChallenge::winLevel(std::uint16_t level) {
    if (isChallengeLevel(level)) {
        wonLevels.push_back(std::exchange(levelId, 0));
        save();
    }
}

void DailyChallenge::load() {
    clear();
    enabled = profile::read<bool>(CONFIG_KEY) && lastLevelWon() >= kEventsLevel;
    if (!enabled) {
        return;
    }
    readData();
    if (start == 0 || end == 0) {
        const std::int64_t now = TimeUtils::getLocalTime();
        start = now - now % TimeUtils::SECONDS_DAY;
        end = start + TimeUtils::SECONDS_DAY;
        levelId = 0;
        wonLevels.clear();
        save();
    }
}

void DailyChallenge::readData() {
    const auto fields = parseNumberList<std::int64_t>(profile::read<std::string>(DATA_KEY), ",");
    if (fields.size() < kHeadFields) {
        return;
    }
    start = fields[0];
    end = fields[1];
    levelId = static_cast<std::uint16_t>(fields[2]);
    wonLevels.assign(fields.begin() + kHeadFields, fields.end());
    if (!TimeUtils::inRange(start, end, TimeUtils::getLocalTime())) {
        clear();
    }
}

void DailyChallenge::clear() {
    enabled = false;
    start = 0;
    end = 0;
    levelId = 0;
    wonLevels.clear();
}

void DailyChallenge::save() const {
    std::string data = fmt::format("{},{},{}", start, end, levelId);
    for (const std::uint16_t level : wonLevels) {
        data += fmt::format(",{}", level);
    }
    profile::write(DATA_KEY, data);
}
