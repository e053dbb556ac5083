#pragma once

#include "engine/scene/Layer.h"

// Turns a sideways swipe about its origin into steps, one for each fifth of its width. It lets the touch go
// on to whatever else lies there.
class TZTouchSlideLayer : public engine::Layer {
public:
    // The layer's tag, when it reports a step. A swipe to the right pulls in what was before.
    static constexpr int kPrevious = -1;
    static constexpr int kNext = 1;

    static TZTouchSlideLayer* create() { return engine::create<TZTouchSlideLayer>(); }

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

    engine::Callback onStep;

private:
    bool contains(engine::Vec2 point) const;

    engine::Vec2 lastPoint{0, 0};
};
