#pragma once

#include "engine/core/Object.h"

#include <sigc++/signal.h>

#include <cstdint>
#include <string>

// The date in whole seconds, the text of countdowns, and the tick that drives them.
class TimeUtils : public engine::Object {
public:
    static constexpr std::int64_t SECONDS_MINUTE = 60;
    static constexpr std::int64_t SECONDS_HOUR = 60 * SECONDS_MINUTE;
    static constexpr std::int64_t SECONDS_DAY = 24 * SECONDS_HOUR;
    static constexpr std::int64_t SECONDS_WEEK = 7 * SECONDS_DAY;

    // Emitted once a second on the game thread.
    static inline sigc::signal<void()> nsUpdate;

    // Starts the tick on its first call, which the launch makes.
    static TimeUtils& instance();

    static std::int64_t getUTCTime();
    // UTC shifted by the time zone's offset, so that whole days end at local midnight.
    static std::int64_t getLocalTime();
    // 0 is Sunday.
    static int getDayOfWeek(std::int64_t time);
    static int getDays(std::int64_t seconds);
    // "59:59", "23h:59m" or "1d:00h".
    static std::string formatTime(std::int64_t seconds);
    static bool inRange(std::int64_t from, std::int64_t to, std::int64_t time);

    void onUpdate();

private:
    TimeUtils();
};
