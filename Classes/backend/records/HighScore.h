#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyr {

// The ranking of the player and the player's friends on one level, best first.
class HighScore {
public:
    struct Item {
        std::string userId;
        uint32_t score = 0;
        uint16_t position = 0; // counted from 1

        bool operator==(const Item&) const = default;
    };

    // How many of the best the server is asked for, and how many lines a ranking keeps when the player
    // enters it with a win.
    static constexpr uint16_t kMaxLines = 5;

    HighScore() = default;
    explicit HighScore(uint16_t level) : mLevel(level) {}

    // Level 0 stands for "no ranking".
    bool empty() const { return mLevel == 0; }
    uint16_t getLevel() const { return mLevel; }
    void setLevel(uint16_t level) { mLevel = level; }
    const std::vector<Item>& getItems() const { return mItems; }

    // Appends a line exactly as given.
    void add(const std::string& userId, uint32_t score, uint16_t position);
    // Moves a player to the place that a new score earns. A score below the listed one changes nothing.
    void update(const std::string& userId, uint32_t score);

private:
    uint16_t mLevel = 0;
    std::vector<Item> mItems;
};

} // namespace vyr
