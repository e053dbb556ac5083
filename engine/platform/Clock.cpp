#include "engine/platform/Clock.h"

#include "engine/platform/Guarded.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {

struct Reading {
    Clock::Duration date;
    Clock::Duration frameTime;
    int zoneOffset;
};

// Empty while the clock follows the system's.
auto stoppedAt() {
    return processWide<std::optional<Reading>>().lock();
}

template <typename Unit>
std::int64_t dateIn() {
    const auto stopped = *stoppedAt();
    const Clock::Duration date =
        stopped ? stopped->date : std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::floor<Unit>(date).count();
}

} // namespace

std::int64_t Clock::utcSeconds() {
    return dateIn<std::chrono::seconds>();
}

std::int64_t Clock::utcMilliseconds() {
    return dateIn<std::chrono::milliseconds>();
}

int Clock::zoneOffset() {
    if (const auto stopped = *stoppedAt()) {
        return stopped->zoneOffset;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

Clock::Duration Clock::frameTime() {
    const auto stopped = *stoppedAt();
    return stopped ? stopped->frameTime : std::chrono::steady_clock::now().time_since_epoch();
}

void Clock::set(std::int64_t utcSeconds, int zoneOffset) {
    const Reading reading{std::chrono::seconds{utcSeconds}, frameTime(), zoneOffset};
    *stoppedAt() = reading;
}

void Clock::step(Duration elapsed) {
    const auto access = stoppedAt();
    if (auto& stopped = *access) {
        stopped->date += elapsed;
        stopped->frameTime += elapsed;
    }
}

} // namespace engine
