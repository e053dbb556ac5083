#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The daily event: each local day the player may win four drawn levels, one after the other, from among
// those already passed.
class DailyChallenge {
public:
    static constexpr const char* CONFIG_KEY = "daily_challenge";
    static constexpr const char* DATA_KEY = "daily_challenge_data";
    static constexpr std::size_t kLevelsPerDay = 4;

    static DailyChallenge* getInstance();

    // Reads the event again from the current user's profile. The first call of a new day only opens that
    // day's window; the event is active from the next call on.
    void reset();

    bool isActive() const;
    bool isComplete() const { return wonLevels.size() >= kLevelsPerDay; }
    std::size_t getLevelsPassedCount() const { return wonLevels.size(); }
    // Seconds left today.
    std::int64_t getExpiredTime() const;

    // The level to win now; 0 while none is drawn.
    std::uint16_t getLevelId() const { return levelId; }
    bool isChallengeLevel(std::uint16_t level) const { return levelId != 0 && level == levelId; }
    std::uint16_t newLevelId();
    // Any other level than the drawn one is ignored.
    void winLevel(std::uint16_t level);

private:
    DailyChallenge();

    void load();
    void readData();
    void clear();
    void save() const;

    bool enabled = false;
    // Seconds of the local clock.
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::uint16_t levelId = 0;
    std::vector<std::uint16_t> wonLevels;
};
