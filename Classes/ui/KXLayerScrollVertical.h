#pragma once

#include "ui/KXLayerScroll.h"

// A list that scrolls up and down. Its rows hang below the content layer's origin, at negative y.
class KXLayerScrollVertical : public KXLayerScroll {
public:
    static KXLayerScrollVertical* create(engine::Size viewSize, engine::Size contentSize);

    KXLayerScrollVertical() : KXLayerScroll(Axis::Y) {}
    bool init(engine::Size viewSize, engine::Size contentSize) {
        return initWithDimensions(viewSize, contentSize);
    }
    bool initWithDimensions(engine::Size viewSize, engine::Size contentSize);

    // Back to the top.
    void resetContentLayerPosition();
    // Scrolls on by this many points, as far as the content allows.
    void scrollToPosY(float dy);

    float minContentOffsetY() const;
    float maxContentOffsetY() const;

private:
    Range offsetRange() const override { return {minContentOffsetY(), maxContentOffsetY()}; }
    bool acceptsTouches() const override { return getEnabled(); }
};
