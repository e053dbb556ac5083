#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// The only source of the date and of frame time. It follows the system's clocks until it is set; from
// then on it stands still unless it is stepped. Safe to use from any thread.
class Clock {
public:
    using Duration = std::chrono::nanoseconds;

    Clock() = delete;

    // Since 1970, in UTC.
    static std::int64_t utcSeconds();
    static std::int64_t utcMilliseconds();
    // Seconds to add to UTC for local time, daylight saving included.
    static int zoneOffset();
    // Time since an arbitrary start, for measuring frames and gestures. A change of date leaves it alone.
    static Duration frameTime();

    // Stops the clock at this date.
    static void set(std::int64_t utcSeconds, int zoneOffset = 0);
    // Moves both the date and the frame time of a stopped clock.
    static void step(Duration elapsed);
};

} // namespace engine
