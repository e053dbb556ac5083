#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The chest event: for a time that the backend sets, three chests stand on coming levels of the main map.
// Winning the level before a chest makes it ready to open.
class ChestChallenge {
public:
    static constexpr const char* CONFIG_KEY = "chests_challenge";
    static constexpr const char* DATA_KEY = "chests_challenge_data";

    // The numbers are stored in profiles.
    enum class ChestState : std::uint16_t { Waiting = 0, Ready = 1, Collected = 2 };

    struct Chest {
        // The place in the run, from 0.
        std::uint16_t index = 0;
        std::uint16_t level = 0;
        ChestState state = ChestState::Waiting;
        // From 1 to 3; it picks the chest's picture and its reward.
        std::uint16_t color = 1;
    };

    struct Reward {
        int coins = 0;
        int crystals = 0;
        std::int64_t unlimitedLivesSeconds = 0;
    };

    static ChestChallenge* getInstance();
    // What a chest of that colour holds; nothing for any other number.
    static Reward getReward(std::uint16_t color);

    // Reads the event and its progress again from the current user's profile.
    void reset();

    bool isActive() const;
    // Whether no chest is waiting any more.
    bool isComplete() const;
    // Seconds left.
    std::int64_t getExpiredTime() const;
    // The waiting chests.
    std::vector<Chest> getChests() const;
    bool isChallengeLevel(std::uint16_t level) const;

    // Makes the chest that waits on the level ready.
    void unlockLevel(std::uint16_t level);
    bool hasReward() const;
    // Marks the first ready chest as collected and gives its colour, or 0. The caller grants the reward.
    std::uint16_t collectReward();

private:
    ChestChallenge();

    void load();
    void readChests(const std::string& data, std::uint16_t lastLevel);
    void save() const;

    // Seconds of the local clock.
    std::int64_t start = 0;
    std::int64_t end = 0;
    // Of the configuration, so that progress made under another one is told apart.
    std::string digest;
    std::vector<Chest> chests;
};
