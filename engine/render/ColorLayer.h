#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with its colour; as large as the window unless a size is given.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color, uint8_t opacity = kOpaque);
    static ColorLayer* create(Color color, uint8_t opacity, Size size);

    bool init(Color fill, uint8_t fillOpacity);
    bool init(Color fill, uint8_t fillOpacity, Size size);

    bool hasOpacity() const override { return true; }
    void draw() override;
};

} // namespace engine
