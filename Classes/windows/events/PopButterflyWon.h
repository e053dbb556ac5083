#pragma once

#include "windows/events/ButterflyStageWindow.h"

// Follows a won stage of the butterfly event, and counts up the coins that it brought.
class PopButterflyWon : public ButterflyStageWindow {
public:
    static PopButterflyWon* create(std::uint16_t map, std::uint16_t number);
    bool init(std::uint16_t map, std::uint16_t number);

private:
    void addCoins();
    void countUp();

    KXLabelTTF* coinsLabel = nullptr;
    std::uint32_t coins = 0;
    std::uint32_t coinsShown = 0;
};
