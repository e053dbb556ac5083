#pragma once

#include <cstdint>

// The record of the level attempt in progress. It is not cleared between attempts.
struct PlayData {
    std::uint16_t mapId = 0;
    std::uint16_t levelId = 0;
    std::uint16_t keys = 0;
    std::uint32_t score = 0;
    std::uint16_t gifts = 0;
    // The coins that the keys pay are included.
    std::uint16_t coins = 0;
    // Shots left.
    std::uint16_t moves = 0;
    // UTC seconds.
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    // Attempts lost in a row; only the level screen keeps this.
    std::uint16_t lossStreak = 0;
};
