// The lives: their count, the one that an attempt holds, their regeneration, and unlimited lives.

#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"
#include "utils/SystemUtils.h"
#include "utils/TimeUtils.h"

#include <algorithm>

using profile::read;
using profile::write;

namespace {

// Without the life that an attempt holds.
constexpr char kStoredLives[] = "local_lives";
// The moment from which the next life is counted; 0 while the lives are full.
constexpr char kAnchor[] = "local_timeact";
// The anchor when the clock last started. It never falls below this, so setting the date back gains nothing.
constexpr char kAnchorFloor[] = "local_prev_timeact";
constexpr char kLastAnchor[] = "local_timeact_last";
constexpr char kUnlimitedUntil[] = "local_unlimitedLivesTime";
// Set by the server: "start-end", or only the end.
constexpr char kGrantedWindow[] = "immortality_end_time";

constexpr std::int16_t kDefaultMaxLives = 5;

// A number that is no date reads as unset, which keeps sums of moments from overflowing.
std::int64_t readMoment(const char* key) {
    return read<std::uint32_t>(key);
}

std::string sendLifeKey(const std::string& friendId) {
    return "local_send_life_" + friendId;
}

// When the unlimited lives that the server granted end; 0 when they have not begun.
std::int64_t grantedUntil(std::string_view window, std::int64_t now) {
    const auto dash = window.find('-');
    if (dash == std::string_view::npos) {
        return TextValue::parse<std::uint32_t>(window).value_or(0);
    }
    const auto endAt = std::min(window.find_first_not_of('-', dash), window.size());
    const std::int64_t start = TextValue::parse<std::int64_t>(window.substr(0, dash)).value_or(0);
    const std::int64_t end = TextValue::parse<std::int64_t>(window.substr(endAt)).value_or(0);
    return start < now ? end : 0;
}

} // namespace

std::int16_t UserProfile::getMaxLives() const {
    return read(profile::kMaxLives, kDefaultMaxLives);
}

void UserProfile::setMaxLives(std::int16_t maximum) {
    write(profile::kMaxLives, maximum);
    sigUpdateLife.emit();
}

std::int16_t UserProfile::getLives() const {
    const std::int16_t maximum = getMaxLives();
    return static_cast<std::int16_t>(std::min<int>(read(kStoredLives, maximum) + inPlay, maximum));
}

void UserProfile::setLives(std::int64_t lives) {
    write(kStoredLives, std::max<std::int64_t>(std::min<std::int64_t>(lives, getMaxLives()) - inPlay, 0));
    sigUpdateLife.emit();
}

void UserProfile::addLives(std::int64_t lives) {
    setLives(getLives() + lives);
}

void UserProfile::setFullLives() {
    setLives(getMaxLives());
}

// The held life leaves the store at once, so that quitting the app in a lost position does not save it.
void UserProfile::startLevel() {
    const std::int16_t lives = getLives();
    inPlay = true;
    setLives(lives);
}

void UserProfile::finishLevel(bool lost) {
    const std::int16_t lives = getLives();
    inPlay = false;
    if (lost && getImmortalityTime() == 0) {
        sigUpdateLife.emit();
    } else {
        setLives(lives);
    }
}

std::int64_t UserProfile::getUnlimitedLivesTime() const {
    return readMoment(kUnlimitedUntil);
}

void UserProfile::addUnlimitedLivesTime(std::int64_t seconds) {
    write(kUnlimitedUntil, std::max(SystemUtils::getSystemTime(), getUnlimitedLivesTime()) + seconds);
    sigUpdateLife.emit();
}

std::int64_t UserProfile::getImmortalityTime() const {
    const std::int64_t now = SystemUtils::getSystemTime();
    const std::int64_t granted = grantedUntil(read<std::string>(kGrantedWindow), now);
    return std::max({getUnlimitedLivesTime(), granted, now}) - now;
}

bool UserProfile::canSendLife(const std::string& friendId) const {
    return read<std::int64_t>(sendLifeKey(friendId)) < SystemUtils::getSystemTime();
}

void UserProfile::updateSendLife(const std::string& friendId) {
    write(sendLifeKey(friendId), SystemUtils::getSystemTime() + TimeUtils::SECONDS_DAY);
}

void UserProfile::updateTime(float dt) {
    updateLife(dt);
}

void UserProfile::updateLife(float /*dt*/) {
    if (getLives() < getMaxLives()) {
        regenerateLives();
    } else if (nextLifeTime != 0 || readMoment(kAnchor) != 0) {
        nextLifeTime = 0;
        write(kAnchor, 0);
    }
    sigUpdateLife.emit();
}

void UserProfile::regenerateLives() {
    const std::int64_t now = SystemUtils::getSystemTime();
    auto anchor = readMoment(kAnchor);
    if (anchor == 0) {
        anchor = std::max(now, readMoment(kAnchorFloor));
        write(kAnchor, anchor);
        write(kAnchorFloor, anchor);
        nextLifeTime = lifePeriod;
        return;
    }

    // The anchor moves by whole periods, so that the rest counts towards the next life.
    if (const std::int64_t gained = (now - anchor) / lifePeriod; gained > 0) {
        addLives(gained);
        anchor = std::max(anchor + gained * lifePeriod, readMoment(kAnchorFloor));
        write(kAnchor, anchor);
        write(kLastAnchor, anchor);
    }
    nextLifeTime = getLives() < getMaxLives() ? anchor + lifePeriod - now : 0;
}
