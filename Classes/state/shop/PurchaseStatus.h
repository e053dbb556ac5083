#pragma once

#include <cstdint>

// How a purchase ended, as its buyer hears it.
enum class PurchaseStatus : std::int32_t {
    Success = 1,
    Failed = 2,
    NotEnoughCoins = 3,
    NotEnoughCrystals = 4,
};
