#pragma once

#include "engine/scene/Layer.h"

// An endless sparkle over whatever is selected or wants attention.
class TZSelectorBlink : public engine::Layer {
public:
    // Every duration is multiplied by the time scale.
    static TZSelectorBlink* create(float timeScale = 1);

    bool initSelectorBlink(float timeScale);

    // Only a starting point: the rays go on fading by themselves.
    void setOpacity(uint8_t value) override;
};
