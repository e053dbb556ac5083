#pragma once

#include "game/brains/BrainBase.h"

// A coloured bubble that every shot flips between its open form (idle) and its guarded form (active). While
// guarded it lets shots through, takes no part in matches, and yields only to a radius bomb.
class BrainGuarded : public BrainBase {
public:
    using BrainBase::BrainBase;

    bool canHit(const BubbleInfo& info) const override;
    void onStateActive() override { showForm(true); }
    void onStateIdle() override { showForm(false); }
    void onStateDestroy() override;

protected:
    virtual void showForm(bool guarded);

private:
    void onEventShoot(Bubble* other, const BubbleInfo& info) override;
};

// A plain shot that comes to rest inside it gives it the shot's colour.
class BrainGhost final : public BrainGuarded {
public:
    BrainGhost() : BrainGuarded(BubbleType::Ghost, kFragile) {}

    void loadContent(BubbleColor newColor) override;
    void updateColor() override;

private:
    void showForm(bool guarded) override;
    void onEventPark(Bubble* shot, const BubbleInfo& info) override;
};

// A shot that comes to rest inside it takes its place. Fireflies leave it alone.
class BrainShield final : public BrainGuarded {
public:
    BrainShield() : BrainGuarded(BubbleType::Shield, {.blast = true, .lightning = true}) {}

    void loadContent(BubbleColor newColor) override;

private:
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
};
