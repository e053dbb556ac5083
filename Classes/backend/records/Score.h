#pragma once

#include <cstdint>

namespace vyr {

// The player's best result on one level.
struct Score {
    uint16_t level = 0;
    uint32_t score = 0;
    uint16_t earned = 0; // keys

    Score() = default;
    Score(uint16_t level, uint32_t score, uint16_t earned) : level(level), score(score), earned(earned) {}

    bool empty() const { return *this == Score(); }
    bool operator==(const Score&) const = default;
};

} // namespace vyr
