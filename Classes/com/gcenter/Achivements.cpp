/*
 * Turns play events into percentages on achievement slots and reports changed ones to the game
 * service. activate() finds the slot, lets applyRule() count or compare, and gives a resulting
 * percentage to advance(), which stores and submits it. The slots, level counters and dirty flag
 * belong to the user in userId, so activate(), addCounter() and save() call followUser() before
 * they touch them. Changes only set the dirty flag; save() writes everything to the profile as
 * comma-separated lists.
 */
#include "com/gcenter/Achivements.h"

#include "backend/storage/UserProfile.h"
#include "com/gcenter/GCenter.h"
#include "engine/platform/Deployment.h"
#include "state/player/UserProfile.h"
#include "utils/TextValue.h"

#include <fmt/format.h>

#include <functional>
#include <sstream>

namespace {

constexpr int kComplete = 100;

constexpr int kLastOwnSlot = 20;
constexpr int kLocations = 40;
constexpr int kLevelsPerLocation = 10;
constexpr std::uint16_t kMainMap = 0;
constexpr int kAllKeys = 3;
constexpr int kPandoraHitsNeeded = 5;
constexpr int kPlaysNeeded = 10;

constexpr char kActiveKey[] = "AchievementIsActive";
constexpr char kCounterKey[] = "AchievementCounter";
constexpr char kPreviousValueKey[] = "AchievementPreviousValue";
constexpr char kLevelCounterKey[] = "AchievementLevelCounter";

bool isBetween(int value, int first, int last) {
    return first <= value && value <= last;
}

// The two location kinds, 98 and 99, fail this test although slots with those numbers exist;
// theirs are found by location.
bool hasOwnSlot(Feat kind) {
    return isBetween(static_cast<int>(kind), 1, kLastOwnSlot);
}

std::optional<int> completeIf(bool condition) {
    return condition ? std::optional{kComplete} : std::nullopt;
}

// The percentage of a location's levels whose best result counts; nothing while none does.
std::optional<int> shareOfLocation(int location, bool (*counts)(const vyr::Score& best)) {
    // Location 2 covers levels 11 to 20; if 7 of them count, the result is 7 * 100 / 10 = 70.
    const int lastLevel = location * kLevelsPerLocation;
    int count = 0;
    for (int level = lastLevel - kLevelsPerLocation + 1; level <= lastLevel; ++level) {
        count += counts(UserProfile::getInstance()->getScore(kMainMap, level));
    }
    return count > 0 ? std::optional{count * kComplete / kLevelsPerLocation} : std::nullopt;
}

// Sets one field of every item from a stored list. What the list lacks or garbles is 0.
template <class Items, class Field = std::identity>
void readList(const char* key, Items& items, Field field = {}) {
    std::istringstream list{vyr::UserProfile::getInstance()->get_Internal(key, std::string{})};
    for (auto& item : items) {
        std::string element;
        // Once the list has run out the element stays empty, so the remaining items are reset and
        // keep nothing of a former user.
        std::getline(list, element, ',');
        std::invoke(field, item) = TextValue::parse<int>(element).value_or(0);
    }
}

template <class Items, class Field = std::identity>
void writeList(const char* key, const Items& items, Field field = {}) {
    // A value's place in the list is its index in the array, so moving slots or levels around
    // would attach stored progress to the wrong ones.
    std::string list;
    for (const auto& item : items) {
        if (!list.empty()) {
            list += ',';
        }
        list += std::to_string(static_cast<int>(std::invoke(field, item)));
    }
    vyr::UserProfile::getInstance()->put_Internal(key, list);
}

} // namespace

Achivements* Achivements::getInstance() {
    static Achivements instance;
    return &instance;
}

void Achivements::init() {
    // Slot 0 is skipped. Slot 100 gets an id that ends in 00, since the number is taken modulo
    // 100.
    for (int number = 1; number <= kLastSlot; ++number) {
        slots[number].number = number;
        // An id ends in the last two digits of its slot's number.
        slots[number].id = fmt::format("{}{:02}", engine::deployment().achievementIdPrefix, number % 100);
    }
    load();
}

void Achivements::load() {
    readList(kActiveKey, slots, &AchievementSlot::active);
    readList(kCounterKey, slots, &AchievementSlot::counter);
    readList(kPreviousValueKey, slots, &AchievementSlot::previousValue);
    readList(kLevelCounterKey, levelCounters);
    userId = vyr::UserProfile::getInstance()->getUserId();
    dirty = false;
}

void Achivements::followUser() {
    if (userId != vyr::UserProfile::getInstance()->getUserId()) {
        load();
    }
}

void Achivements::save() {
    followUser();
    // Reads and clears the flag in one step, so a second save() without a change in between writes
    // nothing.
    if (!std::exchange(dirty, false)) {
        return;
    }
    writeList(kActiveKey, slots, &AchievementSlot::active);
    writeList(kCounterKey, slots, &AchievementSlot::counter);
    writeList(kPreviousValueKey, slots, &AchievementSlot::previousValue);
    writeList(kLevelCounterKey, levelCounters);
    vyr::UserProfile::save();
}

void Achivements::addCounter(Type kind, int value, bool saveNow) {
    if (!hasOwnSlot(kind)) {
        return;
    }
    followUser();
    int& counter = slots[static_cast<int>(kind)].counter;
    // The level sets a counter again at every miss or swap, and the player's profile is a file on disk.
    if (counter == value && !dirty) {
        // Only a repeat with nothing pending ends here. If other changes wait, the call goes on,
        // so that saveNow still writes them.
        return;
    }
    counter = value;
    dirty = true;
    if (saveNow) {
        save();
    }
}

bool Achivements::activate(Type kind, int value, bool saveNow) {
    followUser();
    AchievementSlot* slot = findSlot(kind, value);
    // The test comes before the rule, so the counter of an earned achievement stands still. Either
    // the service's figure or the slot's own flag is enough to end it.
    if (!slot || GCenter::getInstance()->getAchievement(slot->id).progress >= kComplete || slot->active) {
        return false;
    }
    const std::optional<int> progress = applyRule(kind, value, *slot);
    if (progress) {
        // advance() marks a slot as earned at exactly 100, so a count past its goal, such as 105
        // of 100 shots, has to be cut down to it.
        advance(*slot, std::min(*progress, kComplete));
    }
    // Done even without a percentage, because the rule may have moved a counter.
    if (saveNow) {
        save();
    }
    return progress.has_value();
}

// Slots 1 to 20 go by kind, 21 to 60 are for locations won and 61 to 100 for locations mastered.
// Location 3 therefore has slots 23 and 63. Null means that the value is out of range or the kind
// has no slot.
AchievementSlot* Achivements::findSlot(Type kind, int value) {
    if (kind == Feat::LocationWon || kind == Feat::LocationMastered) {
        const int slotsBefore = kLastOwnSlot + (kind == Feat::LocationMastered ? kLocations : 0);
        return isBetween(value, 1, kLocations) ? &slots[slotsBefore + value] : nullptr;
    }
    // The value becomes an index into levelCounters, so it must be checked before the rule runs.
    if (kind == Feat::LevelPlayed && !isBetween(value, 0, kLastLevel)) {
        return nullptr;
    }
    return hasOwnSlot(kind) ? &slots[static_cast<int>(kind)] : nullptr;
}

std::optional<int> Achivements::applyRule(Type kind, int value, AchievementSlot& slot) {
    switch (kind) {
    case Feat::PandoraHit: dirty = true; return completeIf(++slot.counter >= kPandoraHitsNeeded);
    case Feat::LevelPlayed: dirty = true; return completeIf(++levelCounters[value] >= kPlaysNeeded);
    case Feat::Score100k: return completeIf(value >= 100'000);
    case Feat::Score250k: return completeIf(value >= 250'000);
    case Feat::Score500k: return completeIf(value >= 500'000);
    case Feat::Shots100: return countTowards(100, 5, slot);
    case Feat::Shots1000: return countTowards(1'000, 50, slot);
    case Feat::Shots10k: return countTowards(10'000, 100, slot);
    case Feat::Shots100k: return countTowards(100'000, 1'000, slot);
    case Feat::WinWithoutSwap:
    case Feat::WinWithoutMiss: return completeIf(slot.counter < 1);
    case Feat::LocationWon:
        return shareOfLocation(value, [](const vyr::Score& best) { return best.score > 0; });
    case Feat::LocationMastered:
        return shareOfLocation(value, [](const vyr::Score& best) { return best.earned >= kAllKeys; });
    // The remaining kinds have no condition: one report earns them.
    default: return kComplete;
    }
}

// For a goal of 1,000 reported every 50, one percent is 10 counts: count 49 gives nothing, and
// count 50 gives 5. The goal must be at least 100, or the divisor becomes 0. A reportEvery that is
// a multiple of goal / 100 keeps the percentages exact.
std::optional<int> Achivements::countTowards(int goal, int reportEvery, AchievementSlot& slot) {
    dirty = true;
    const int countsPerPercent = goal / kComplete;
    return ++slot.counter % reportEvery == 0 ? std::optional{slot.counter / countsPerPercent} : std::nullopt;
}

void Achivements::advance(AchievementSlot& slot, int progress) {
    if (progress == kComplete) {
        slot.active = true;
        dirty = true;
    }
    // Winning a level again leaves its location's share as it was, and the service is not told
    // twice.
    if (progress != slot.previousValue) {
        slot.previousValue = progress;
        dirty = true;
        externalCall(slot.number, progress);
    }
}

void Achivements::externalCall(int slotIndex, int progress) {
    // This method is public, so the index is checked here before it reaches the array; slot 0 is
    // refused as well.
    if (isBetween(slotIndex, 1, kLastSlot)) {
        GCenter::getInstance()->submitAchievementProgress(slots[slotIndex].id, static_cast<float>(progress));
    }
}
