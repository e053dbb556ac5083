#pragma once

#include "windows/shop/BoosterOfferWindow.h"

// Offers a permanent booster with a refill on top to a player who is out of lives. It does not open unless
// it hasBuster().
class TZWindowBuyOrbAndBonusLives : public BoosterOfferWindow {
public:
    static TZWindowBuyOrbAndBonusLives* create(engine::Callback onClosed = {});
    // Any permanent one that the player could buy; None if there is none.
    static BusterType getOfferBuster();

    bool initBuyOrbAndBonusLivesWithCallback(engine::Callback onClosed);
    void open() override;

private:
    void addLives();
    void onBought() override;
};
