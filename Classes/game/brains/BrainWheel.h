#pragma once

#include "game/brains/BrainBase.h"

// Turns the cells around it, gaps included, one place counterclockwise at every shot.
class BrainWheel final : public BrainBase {
public:
    BrainWheel() : BrainBase(BubbleType::Wheel) {}

    void loadContent(BubbleColor /*newColor*/) override { loadPicture("bubble/wheel.png"); }

private:
    void onEventShoot(Bubble* other, const BubbleInfo& info) override;
    void showTurn(const Bubbles& ring);
};
