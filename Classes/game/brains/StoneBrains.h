#pragma once

#include "game/brains/BrainBase.h"

// Blockers that wear down a step at a time. Only a radius bomb takes any of them at once.

// Matches nothing, and turns plain when a neighbour pops.
class BrainStone final : public BrainBase {
public:
    BrainStone() : BrainBase(BubbleType::Stone, {.blast = true, .firefly = true, .stoneRing = true}) {}

    void loadContent(BubbleColor newColor) override { loadPicture("bubble/stone-bubble.png", newColor); }

private:
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
    void onEventDestroy(Bubble* hitter, const BubbleInfo& info) override;
    void onEventNeighbourDestroyed(Bubble* neighbour, const BubbleInfo& info) override;
};

// Turns into a stone when a neighbour pops.
class BrainStoneDouble final : public BrainBase {
public:
    BrainStoneDouble() : BrainBase(BubbleType::StoneDouble, kBlastAndFirefly) {}

    void loadContent(BubbleColor newColor) override { loadPicture("bubble/stone-locked.png", newColor); }

private:
    void onEventDestroy(Bubble* hitter, const BubbleInfo& info) override;
    void onEventNeighbourDestroyed(Bubble* neighbour, const BubbleInfo& info) override;
};

// Walls up its whole row, gaps included, when a shot hits it.
class BrainStoneRow final : public BrainBase {
public:
    BrainStoneRow() : BrainBase(BubbleType::StoneRow, kBlastOnly) {}

    void loadContent(BubbleColor newColor) override { loadPicture("bubble/stone-build-line.png", newColor); }

private:
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
};

// Matches by its colour, but the match only breaks the ice.
class BrainIce final : public BrainBase {
public:
    BrainIce() : BrainBase(BubbleType::Ice, kFragile) {}

    void loadContent(BubbleColor newColor) override;

private:
    void onEventDestroy(Bubble* hitter, const BubbleInfo& info) override;
};

// Cracks to single ice.
class BrainIceDouble final : public BrainBase {
public:
    BrainIceDouble() : BrainBase(BubbleType::IceDouble, kFragile) {}

    void loadContent(BubbleColor newColor) override;

private:
    void onEventDestroy(Bubble* hitter, const BubbleInfo& info) override;
};
