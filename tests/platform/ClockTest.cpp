/*
 * Checks the clock first against the system's time and zone, then after it is set by hand, when it
 * moves by explicit steps.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using namespace std::chrono_literals;
using engine::Clock;

TEST(Clock, FollowsTheSystemUntilItIsSetAndThenOnlyItsSteps) {
    // POSIX zones count westward, so minus 5:30 lies 19800 seconds ahead of UTC.
    setenv("TZ", "TEST-5:30", 1);
    tzset();
    EXPECT_EQ(Clock::zoneOffset(), 5 * 3600 + 30 * 60);
    const std::time_t before = std::time(nullptr);
    EXPECT_GE(Clock::utcSeconds(), before);

    Clock::set(1000, -3600);
    const Clock::Duration start = Clock::frameTime();
    Clock::step(1500ms);
    // 1000 s plus 1500 ms is 1001.5 s, cut to whole seconds.
    EXPECT_EQ(Clock::utcSeconds(), 1001);
    EXPECT_EQ(Clock::utcMilliseconds(), 1001500);
    EXPECT_EQ(Clock::zoneOffset(), -3600);

    Clock::set(5);
    EXPECT_EQ(Clock::utcSeconds(), 5);
    EXPECT_EQ(Clock::frameTime() - start, 1500ms) << "a change of date is no frame time";
}

} // namespace
