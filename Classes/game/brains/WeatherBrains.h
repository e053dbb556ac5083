#pragma once

#include "game/brains/BrainBase.h"

// Two coloured bubbles that let something loose over the field when they pop in a match; see Match.

// Electrifies the floor, which then burns the rewards.
class BrainElectric final : public BrainBase {
public:
    BrainElectric() : BrainBase(BubbleType::Electric, kFragile) {}

    void loadContent(BubbleColor newColor) override;
    void onStateDestroy() override;
};

// Hides the rows around it in fog.
class BrainFoggy final : public BrainBase {
public:
    BrainFoggy() : BrainBase(BubbleType::Foggy, kFragile) {}

    void loadContent(BubbleColor newColor) override;
    void onStateDestroy() override;
};
