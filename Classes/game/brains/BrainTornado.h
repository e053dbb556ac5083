#pragma once

#include "game/brains/BrainBase.h"

enum class TornadoType : std::int16_t { Circle = 1, Cross = 2, Line = 3 };

// Shuffles the bubbles within its shape once after every shot. Between shots it marks those that it will
// move.
class BrainTornado final : public BrainBase {
public:
    BrainTornado() : BrainBase(BubbleType::Tornado, kBlastOnly) {}

    void setTornadoRadius(std::int16_t value) { radius = value; }
    // Whether it takes its next shape after every shuffle.
    void setTornadoRandom(bool value) { changesShape = value; }
    void setTornadType(TornadoType value);
    void nextTornadoType();
    // The bubbles that it can move: none that is held by a web.
    Bubbles getNeighbours() const;

    void loadContent(BubbleColor newColor) override;
    void end(BrainBase* next) override;
    void save(Params& params) const override;
    void load(const Params& params) override;

private:
    void onEventTimerTick(Bubble* other, const BubbleInfo& info) override;
    void mark(const Bubbles& caught);
    void blow(Bubbles caught);
    void showWind();
    void showSwirl(const Bubble& caught, const Bubble& partner, int place);

    TornadoType shape = TornadoType::Circle;
    std::int16_t radius = 1;
    bool changesShape = false;
};
