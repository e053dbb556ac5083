#pragma once

#include "windows/shop/BoosterOfferWindow.h"

// Suggests a booster to a player who keeps losing a level. It does not open unless it hasBuster().
class TZWindow4LifeLost : public BoosterOfferWindow {
public:
    static TZWindow4LifeLost* create(engine::Callback onClosed = {});
    // Any that the player could buy and would gain from; None if there is none.
    static BusterType getOfferBuster();

    bool init4LifeLostWithCallback(engine::Callback onClosed);
    void open() override;
};
