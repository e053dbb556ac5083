#pragma once

#include "game/brains/BrainBase.h"

// An empty cell.
class BrainNone final : public BrainBase {
public:
    BrainNone() : BrainBase(BubbleType::None) {}

    void loadContent(BubbleColor newColor) override;
    void updateColor() override {}
    void onStateDestroy() override {}
};

// A bubble of one colour and nothing more. A web over it keeps every area effect off.
class BrainSimple final : public BrainBase {
public:
    BrainSimple();

    void loadContent(BubbleColor newColor) override { loadColored(newColor); }
    bool canHit(const BubbleInfo& info) const override;
    void onStateDestroy() override;

private:
    void onEventShoot(Bubble* other, const BubbleInfo& info) override;
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
};

// Takes five shots from the player who hits it, and is then a plain bubble.
class BrainMinus final : public BrainBase {
public:
    BrainMinus() : BrainBase(BubbleType::Minus, kBlastAndFirefly) {}

    void loadContent(BubbleColor /*newColor*/) override { loadPicture("bubble/minus_5.png"); }

private:
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
    void onEventDestroy(Bubble* hitter, const BubbleInfo& info) override;
};

// No shot sticks to it.
class BrainRubber final : public BrainBase {
public:
    BrainRubber() : BrainBase(BubbleType::Rubber, kBlastOnly) {}

    void loadContent(BubbleColor /*newColor*/) override { loadPicture("bubble/rubber.png"); }
    void onStateDestroy() override;

private:
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
};

// The spirit that the level is about: it is freed by falling, and must never be hit.
class BrainPandora final : public BrainBase {
public:
    BrainPandora() : BrainBase(BubbleType::Pandora) {}

    void loadContent(BubbleColor /*newColor*/) override { loadPicture("bubble/pandora_box.png"); }

private:
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
    void onEventDestroy(Bubble* hitter, const BubbleInfo& info) override;
};
