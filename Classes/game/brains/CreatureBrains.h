#pragma once

#include "game/brains/BrainBase.h"

// A coloured bubble whose ladybug carries it back up to the grid if it is let fall. Popping it is the cure.
class BrainLadybug final : public BrainBase {
public:
    BrainLadybug() : BrainBase(BubbleType::Ladybug, kFragile) {}

    void loadContent(BubbleColor newColor) override;
    void onStateDead() override;

private:
    void onEventDestroy(Bubble* hitter, const BubbleInfo& info) override;
};

// A coloured bubble that frees three fireflies when it pops.
class BrainFirefly final : public BrainBase {
public:
    BrainFirefly() : BrainBase(BubbleType::Firefly, kFragile) {}

    void loadContent(BubbleColor newColor) override { loadColored(newColor); }
    void updateColor() override;
    void onStateDestroy() override;

private:
    void onEventDestroy(Bubble* hitter, const BubbleInfo& info) override;
};
