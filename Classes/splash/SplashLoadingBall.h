#pragma once

#include "engine/scene/Layer.h"

// The bubble with a spinning mark that stands in for Play while the start screen waits. It fades as a whole.
class SplashLoadingBall : public engine::Layer {
public:
    bool init();

    void setVisibleYes() { setVisible(true); }
    void setVisibleNo() { setVisible(false); }
};
