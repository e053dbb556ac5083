#pragma once

#include "state/shop/PurchaseHelper.h"
#include "windows/events/ButterflyStageWindow.h"

// Stands before a stage of the butterfly event, and offers three boosters for it.
class PopButterflyBegin : public ButterflyStageWindow, public PurchaseHelper {
public:
    static PopButterflyBegin* create(std::uint16_t map, std::uint16_t number);
    bool init(std::uint16_t map, std::uint16_t number);

private:
    void onClickPlay();
};
