#include "state/events/ChestChallenge.h"

#include "state/events/NumberList.h"
#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"
#include "utils/HashUtils.h"
#include "utils/TimeUtils.h"

#include <algorithm>

namespace {

using Chest = ChestChallenge::Chest;
using ChestState = ChestChallenge::ChestState;

struct Tier {
    // Counted from the last level won when the run begins.
    std::uint16_t levelsAhead;
    ChestChallenge::Reward reward;
};

// One for each chest of a run; a chest's colour is its place here, from 1.
constexpr Tier kTiers[] = {
    {3, {2000, 5, 1 * TimeUtils::SECONDS_HOUR}},
    {8, {5000, 10, 2 * TimeUtils::SECONDS_HOUR}},
    {14, {10000, 20, 6 * TimeUtils::SECONDS_HOUR}},
};

// The stored text is "{index:level:state}" for each chest, this mark, and the digest.
constexpr std::string_view kDigestMark = "|h:";

Chest makeChest(std::uint16_t index, std::uint16_t level, ChestState state) {
    const std::uint16_t color = index < std::size(kTiers) ? index + 1 : 1;
    return {index, level, state, color};
}

bool isWaiting(const Chest& chest) {
    return chest.state == ChestState::Waiting;
}

} // namespace

ChestChallenge* ChestChallenge::getInstance() {
    static ChestChallenge instance;
    return &instance;
}

ChestChallenge::ChestChallenge() {
    load();
}

ChestChallenge::Reward ChestChallenge::getReward(std::uint16_t color) {
    return color >= 1 && color <= std::size(kTiers) ? kTiers[color - 1].reward : Reward{};
}

void ChestChallenge::reset() {
    load();
}

bool ChestChallenge::isActive() const {
    return TimeUtils::getLocalTime() < end && !chests.empty();
}

bool ChestChallenge::isComplete() const {
    return std::ranges::none_of(chests, isWaiting);
}

std::int64_t ChestChallenge::getExpiredTime() const {
    return std::max<std::int64_t>(end - TimeUtils::getLocalTime(), 0);
}

std::vector<Chest> ChestChallenge::getChests() const {
    std::vector<Chest> waiting;
    std::ranges::copy_if(chests, std::back_inserter(waiting), isWaiting);
    return waiting;
}

bool ChestChallenge::isChallengeLevel(std::uint16_t level) const {
    return std::ranges::any_of(
        chests, [level](const Chest& chest) { return isWaiting(chest) && chest.level == level; });
}

void ChestChallenge::unlockLevel(std::uint16_t level) {
    for (Chest& chest : chests) {
        if (isWaiting(chest) && chest.level == level) {
            chest.state = ChestState::Ready;
            save();
        }
    }
}

bool ChestChallenge::hasReward() const {
    return std::ranges::find(chests, ChestState::Ready, &Chest::state) != chests.end();
}

std::uint16_t ChestChallenge::collectReward() {
    const auto chest = std::ranges::find(chests, ChestState::Ready, &Chest::state);
    if (chest == chests.end()) {
        return 0;
    }
    chest->state = ChestState::Collected;
    save();
    return chest->color;
}

// The configuration is "start:hours".
void ChestChallenge::load() {
    start = 0;
    end = 0;
    digest.clear();
    chests.clear();

    const auto config = profile::read<std::string>(CONFIG_KEY);
    const auto window = parseNumberList<std::uint32_t>(config, ":");
    if (window.size() != 2) {
        return;
    }
    start = window[0];
    end = start + std::int64_t{window[1]} * TimeUtils::SECONDS_HOUR;
    digest = HashUtils::md5(config);
    if (!TimeUtils::inRange(start, end, TimeUtils::getLocalTime())) {
        return;
    }

    const std::uint16_t lastLevel = UserProfile::getInstance()->getLastLevel();
    readChests(profile::read<std::string>(DATA_KEY), lastLevel);
    if (chests.size() != std::size(kTiers)) {
        chests.clear();
        for (const Tier& tier : kTiers) {
            chests.push_back(makeChest(chests.size(), lastLevel + tier.levelsAhead, ChestState::Waiting));
        }
        save();
    }
}

void ChestChallenge::readChests(const std::string& data, std::uint16_t lastLevel) {
    const auto mark = data.find(kDigestMark);
    if (mark == std::string::npos || data.substr(mark + kDigestMark.size()) != digest) {
        return;
    }
    for (const std::string& piece : KXStrings::SplitString(data.substr(0, mark), "{}")) {
        const auto fields = parseNumberList<std::uint16_t>(piece, ":");
        if (fields.size() != 3) {
            continue;
        }
        Chest& chest = chests.emplace_back(makeChest(fields[0], fields[1], ChestState{fields[2]}));
        // The player went past it while the event was not watching, as on another device.
        if (isWaiting(chest) && chest.level <= lastLevel + 1) {
            chest.state = ChestState::Collected;
        }
    }
}

void ChestChallenge::save() const {
    std::string data;
    for (const Chest& chest : chests) {
        data += fmt::format("{{{}:{}:{}}}", chest.index, chest.level, static_cast<int>(chest.state));
    }
    profile::write(DATA_KEY, fmt::format("{}{}{}", data, kDigestMark, digest));
}
