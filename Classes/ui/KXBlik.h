#pragma once

#include "engine/actions/Action.h"

// A band of light that sweeps once across a sprite, from the left edge of the screen to the sprite's right.
class KXBlik : public engine::CopyableAction<KXBlik> {
public:
    // `blikSize` is the band's half width, as a fraction of that distance.
    static engine::ActionPtr create(float duration, float blikSize);

    KXBlik(float duration, float blikSize) : CopyableAction(duration), blikSize(blikSize) {}

    // The band's middle and half width, in world points.
    float getXPosition() const { return xPosition; }
    float getBandWidth() const { return bandWidth; }

    void startWithTarget(engine::Node* node) override;
    void update(float t) override;
    void stop() override;
    // Light always sweeps the same way.
    engine::ActionPtr reverse() const override { return create(duration, blikSize); }

private:
    float blikSize;
    float xPosition = 0;
    float bandWidth = 0;
    bool active = false;
};
