#pragma once

#include "game/brains/BrainBase.h"

// A bubble of two colours. It matches by either, and loses only the half that matched.
class BrainDouble final : public BrainBase {
public:
    BrainDouble() : BrainBase(BubbleType::Double, kFragile) {}

    // It shows nothing until it has both.
    void setColor(BubbleColor firstColor, BubbleColor secondColor);
    BubbleColor getColor() const override { return first; }
    bool hasColor(BubbleColor value) const override { return value == first || value == second; }

    void loadContent(BubbleColor /*newColor*/) override { BrainBase::loadContent(BubbleColor::None); }
    void updateColor() override;
    void save(Params& params) const override;
    void load(const Params& params) override;
    void onStateChangeColor() override;

private:
    void onEventDestroy(Bubble* hitter, const BubbleInfo& info) override;
    void loseHalf(BubbleColor lost);

    BubbleColor first = BubbleColor::None;
    BubbleColor second = BubbleColor::None;
};
