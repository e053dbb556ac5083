#pragma once

#include "engine/scene/Node.h"

#include <array>

// One reel of the slot machine: a band of ten digits that runs downwards and halts on its target. Three
// digits show at a time, and its origin is on the line that is read.
class SlotReel : public engine::Node {
public:
    // The speed is in design pixels a second.
    static SlotReel* create(int digit, float initialSpeed);
    bool init(int digit, float initialSpeed);

    void showTarget();
    // Once it has slowed down, and if it may, the reel halts as its target passes.
    void spin(float dt, bool mayStop);
    bool isStopped() const { return stopped; }
    int getMiddleDigit() const { return (top + 1) % kDigitCount; }

private:
    static constexpr int kDigitCount = 10;

    void layOut();

    std::array<engine::Node*, kDigitCount> pictures{};
    int target = 0;
    float speed = 0;
    // The uppermost digit that shows, and its height in design pixels.
    int top = 0;
    float topY = 0;
    bool stopped = false;
};
