#pragma once

#include "windows/events/ButterflyStageWindow.h"

// Follows a lost stage of the butterfly event, which sets the player back by one.
class PopButterflyLose : public ButterflyStageWindow {
public:
    static PopButterflyLose* create(std::uint16_t map, std::uint16_t number);
    bool init(std::uint16_t map, std::uint16_t number);

private:
    void onClickPlayAgain();
};
