#pragma once

#include <cstdint>

// The kinds of event that achievements are earned by. Kinds 1 to 20 have the slot of their number.
enum class Feat : std::int32_t {
    TutorialFinished = 1,
    // Earned by the fifth report.
    PandoraHit = 2,
    // Reported with the level's number; earned by the tenth report for one level.
    LevelPlayed = 3,
    BoosterUsed = 4,
    Multiplier10 = 5,
    Multiplier20 = 6,
    Multiplier30 = 7,
    // Registered with the game service, like the other two spare kinds, but nothing reports it.
    Spare8 = 8,
    // Reported with the level's score.
    Score100k = 9,
    Score250k = 10,
    Score500k = 11,
    Spare12 = 12,
    // Each is reported with every shot.
    Shots100 = 13,
    Shots1000 = 14,
    Shots10k = 15,
    Shots100k = 16,
    BigBurst = 17,
    // Reported with a win, and earned when the kind's counter is still 0.
    WinWithoutSwap = 18,
    WinWithoutMiss = 19,
    Spare20 = 20,
    // Reported with the location's number, 1 to 40. Every location has a slot for each of the two.
    LocationWon = 98,
    LocationMastered = 99,
};
