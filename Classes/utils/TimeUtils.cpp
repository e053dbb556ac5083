/*
 * Derives dates and countdown texts from whole seconds, and passes a scheduled one-second tick on
 * as a signal. Only the tick needs the instance; the calculations are static and keep no state.
 */
#include "utils/TimeUtils.h"

#include "engine/core/Scheduler.h"
#include "engine/platform/Clock.h"

#include <fmt/format.h>

#include <chrono>

TimeUtils& TimeUtils::instance() {
    static auto* const ticker = new TimeUtils;
    return *ticker;
}

TimeUtils::TimeUtils() {
    engine::Scheduler::getInstance().schedule(this, &TimeUtils::onUpdate, 1.0f);
}

void TimeUtils::onUpdate() {
    nsUpdate.emit();
}

std::int64_t TimeUtils::getUTCTime() {
    return engine::Clock::utcSeconds();
}

std::int64_t TimeUtils::getLocalTime() {
    return engine::Clock::utcSeconds() + engine::Clock::zoneOffset();
}

int TimeUtils::getDayOfWeek(std::int64_t time) {
    using namespace std::chrono;
    // Rounding goes down to the day's start even before 1970: time 0 gives 4, a Thursday, and -1
    // gives 3, the Wednesday before.
    return static_cast<int>(weekday{floor<days>(sys_seconds{seconds{time}})}.c_encoding());
}

int TimeUtils::getDays(std::int64_t seconds) {
    return static_cast<int>(seconds / SECONDS_DAY);
}

std::string TimeUtils::formatTime(std::int64_t seconds) {
    const auto minutes = seconds % SECONDS_HOUR / SECONDS_MINUTE;
    const auto hours = seconds % SECONDS_DAY / SECONDS_HOUR;
    // Smaller units are cut off, not rounded: 3599 gives "59:59", 3600 gives "01h:00m" and 90061
    // gives "1d:01h".
    if (seconds < SECONDS_HOUR) {
        return fmt::format("{0:02}:{1:02}", minutes, seconds % SECONDS_MINUTE);
    }
    if (seconds < SECONDS_DAY) {
        return fmt::format("{0:02}h:{1:02}m", hours, minutes);
    }
    return fmt::format("{0}d:{1:02}h", seconds / SECONDS_DAY, hours);
}

bool TimeUtils::inRange(std::int64_t from, std::int64_t to, std::int64_t time) {
    return from <= time && time <= to;
}
