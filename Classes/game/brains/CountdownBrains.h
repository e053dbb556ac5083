#pragma once

#include "engine/core/Ref.h"
#include "game/brains/BrainBase.h"

namespace engine {
class Label;
}

// A bomb that counts the player's shots while it lies open and in view. Whenever the count runs out it
// spreads ice or stone around itself, each time one cell further.
class BrainCountdown : public BrainBase {
public:
    void loadContent(BubbleColor newColor) override;
    void end(BrainBase* next) override;
    void save(Params& params) const override;
    void load(const Params& params) override;

    void onStateActive() override { showCount(counter); }
    void onStateIdle() override { hideCount(); }
    void onStateFalling() override { hideCount(); }
    void onStateDestroy() override;

protected:
    struct Design {
        BubbleType type;
        const char* picture;
        // A double bomb has an overlay, and a firefly only knocks it down to the single one.
        const char* overlay = nullptr;
        BubbleType single = BubbleType::None;
    };

    explicit BrainCountdown(const Design& design)
        : BrainBase(design.type, kBlastAndFirefly), design(design) {}

    // What a blast does to each cell within its radius. By default, the victim is hit and decides for itself.
    virtual void spreadTo(Bubble& victim);

private:
    static constexpr std::int16_t kShotsPerBlast = 6;

    void onEventShoot(Bubble* other, const BubbleInfo& info) override;
    void onEventHit(Bubble* hitter, const BubbleInfo& info) override;
    void blast();
    void showCount(int count);
    void hideCount();

    Design design;
    std::int16_t counter = kShotsPerBlast;
    // Of the last blast.
    std::int16_t radius = 0;
    engine::Ref<engine::Label> label;
};

// Freezes plain bubbles.
class BrainIceBomb final : public BrainCountdown {
public:
    BrainIceBomb() : BrainCountdown({BubbleType::IceBomb, "bubble/ice_bomb.png"}) {}

private:
    void spreadTo(Bubble& victim) override;
};

// Freezes plain bubbles twice over.
class BrainIceBombDouble final : public BrainCountdown {
public:
    BrainIceBombDouble()
        : BrainCountdown({BubbleType::IceBombDouble, "bubble/double_ice_boomb.png",
                          "bubble/double_ice_boomb_glow.png", BubbleType::IceBomb}) {}
};

// Turns plain bubbles into stones.
class BrainStoneBomb final : public BrainCountdown {
public:
    BrainStoneBomb() : BrainCountdown({BubbleType::StoneBomb, "bubble/stone_boomb.png"}) {}

private:
    void spreadTo(Bubble& victim) override;
};

// Turns plain bubbles and stones into double stones.
class BrainStoneBombDouble final : public BrainCountdown {
public:
    BrainStoneBombDouble()
        : BrainCountdown({BubbleType::StoneBombDouble, "bubble/double_stone_boomb.png",
                          "bubble/double_stone_boomb_chains.png", BubbleType::StoneBomb}) {}
};
