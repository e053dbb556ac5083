#pragma once

#include "game/brains/BrainBase.h"

// A bubble that hurries the player while it lies open. The field runs the countdown; this shows its clock.
class BrainClock : public BrainBase {
public:
    void loadContent(BubbleColor newColor) override;
    void onStateIdle() override;
    void onStateDestroy() override;

protected:
    BrainClock(BubbleType type, const char* picture) : BrainBase(type, kBlastOnly), picture(picture) {}

private:
    void onEventTimerTick(Bubble* other, const BubbleInfo& info) override;

    const char* picture;
};

// Shoots for a player who takes too long.
class BrainTimer final : public BrainClock {
public:
    BrainTimer() : BrainClock(BubbleType::Timer, "bubble/timer_bubble.png") {}
};

// Allows a second more, but mirrors the aim.
class BrainTimerInver final : public BrainClock {
public:
    BrainTimerInver() : BrainClock(BubbleType::TimerInver, "bubble/invert_bubble.png") {}
};
