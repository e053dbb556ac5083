#pragma once

#include "ui/KXLayerScroll.h"

// A list that scrolls sideways. Its rows stand to the right of the content layer's origin.
class KXLayerScrollHorizontal : public KXLayerScroll {
public:
    static KXLayerScrollHorizontal* create(engine::Size viewSize = {}, engine::Size contentSize = {});

    KXLayerScrollHorizontal() : KXLayerScroll(Axis::X) {}
    using KXLayerScroll::init;

    // Back to the left end. The rows are not told.
    void resetContentLayerPosition();

    float minContentOffset() const;
    float maxContentOffset() const { return 0; }

private:
    Range offsetRange() const override { return {minContentOffset(), maxContentOffset()}; }
    void willLoad(engine::Node& row) override;
};
