#pragma once

#include "game/brains/BrainBase.h"

// Stains the shot that hits it, and turns the bubble in the launcher to stone.
class BrainBlot final : public BrainBase {
public:
    BrainBlot() : BrainBase(BubbleType::Blot, kBlastAndFirefly) {}

    void loadContent(BubbleColor newColor) override;
    void onStateDestroy() override;

private:
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
};

// Infects a plain bubble somewhere in the grid whenever a shot hits it.
class BrainGerm final : public BrainBase {
public:
    BrainGerm() : BrainBase(BubbleType::Germ, kBlastOnly) {}

    void loadContent(BubbleColor newColor) override { loadPicture("bubble/germ.png", newColor); }
    void onStateDestroy() override;

private:
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
};

// Takes the colour of a neighbour that pops.
class BrainAbsorbing final : public BrainBase {
public:
    BrainAbsorbing() : BrainBase(BubbleType::Absorbing, kBlastAndFirefly) {}

    void loadContent(BubbleColor newColor) override;
    void onStateDestroy() override;

private:
    void onEventNeighbourDestroyed(Bubble* neighbour, const BubbleInfo& info) override;
};

// Deals new colours over the whole grid whenever a shot hits it.
class BrainChaotic final : public BrainBase {
public:
    BrainChaotic() : BrainBase(BubbleType::Chaotic, kBlastOnly) {}

    void loadContent(BubbleColor /*newColor*/) override { loadPicture("bubble/chaotic.png"); }
    void onStateDestroy() override;

private:
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
};
