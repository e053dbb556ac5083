#pragma once

#include "game/brains/BrainBase.h"

// Bursts at any hit and takes the cells around it along. Such bombs set each other off.
class BrainBombRadius final : public BrainBase {
public:
    BrainBombRadius() : BrainBase(BubbleType::BombRadius, kBlastAndFirefly) {}

    void loadContent(BubbleColor /*newColor*/) override { loadPicture("bubble/bomb-radius.png"); }
    void onStateDestroy() override;

private:
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
};

// Pops its whole row as one match, at any hit.
class BrainBombRow final : public BrainBase {
public:
    BrainBombRow() : BrainBase(BubbleType::BombRow, kBlastAndFirefly) {}

    void loadContent(BubbleColor newColor) override;
    void onStateDestroy() override;

private:
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
};

// Strikes up to three bubbles of the colour that hit it or popped beside it.
class BrainLightning final : public BrainBase {
public:
    BrainLightning() : BrainBase(BubbleType::Lightning, kBlastAndFirefly) {}

    void loadContent(BubbleColor newColor) override;
    void onStateActive() override;
    void onStateDestroy() override;

private:
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
    void onEventNeighbourDestroyed(Bubble* neighbour, const BubbleInfo& info) override;
    void discharge(const Bubble* source, const BubbleInfo& info);
    void strike(Bubble& target);

    // The bubble whose hit is being handled, which is spared.
    Bubble* struckBy = nullptr;
    // None leaves the colour to chance.
    BubbleColor strikeColor = BubbleColor::None;
};

// The black bomb: as it falls, it blows up everything that falls with it, rewards and all.
class BrainBomb final : public BrainBase {
public:
    BrainBomb() : BrainBase(BubbleType::Bomb, kBlastOnly) {}

    void loadContent(BubbleColor /*newColor*/) override { loadPicture("bubble/bomb-black.png"); }
    void onStateDestroy() override;

private:
    void onEventDestroy(Bubble* hitter, const BubbleInfo& info) override;
};
