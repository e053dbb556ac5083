#pragma once

#include "windows/shop/BoosterOfferWindow.h"

#include <cstdint>

// Announces the booster that a level unlocks, once in a run of the game, and offers it for sale.
class TZWindowNewOrbAvailable : public BoosterOfferWindow {
public:
    // Whether an announcement is due to a player who is about to play that level of the main map.
    static bool checkIsShow(std::uint16_t level);
    static TZWindowNewOrbAvailable* create(std::uint16_t level, engine::Callback onClosed = {});

    bool init(std::uint16_t level, engine::Callback onClosed);
    void open() override;

private:
    void addOwnedNote();
};
