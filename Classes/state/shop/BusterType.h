#pragma once

#include <cstdint>

// The boosters. The numbers are stored in profiles and name the boosters' pictures.
enum class BusterType : std::uint8_t {
    None = 0,
    Additional4Lives = 2,
    Wealth = 3,
    ExtraMultipliers = 4,
    Detonator = 5,
    AlternativeColor = 6,
    BubblesScroll = 7,
    MultipliersProtection = 8,
    Bomb = 9,
    Precision = 10,
    Lightning = 11,
    FireBall = 12,
    SpectrumBall = 13,
    Rewind = 14,
    StopTimer = 15,
    EthernalLife = 16,
    PandoraProtection = 17,
    GhostCrushers = 18,
    SuperFloor = 19,
    LastRecount = 20,
    Antielectricity = 21,
    Clearness = 22,
};
