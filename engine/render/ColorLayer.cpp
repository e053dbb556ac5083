/*
 * Paints a node's content rectangle in one plain colour through the renderer.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color, uint8_t opacity) {
    return engine::create<ColorLayer>(color, opacity);
}

ColorLayer* ColorLayer::create(Color color, uint8_t opacity, Size size) {
    return engine::create<ColorLayer>(color, opacity, size);
}

bool ColorLayer::init(Color fill, uint8_t fillOpacity) {
    setColor(fill);
    setOpacity(fillOpacity);
    return true;
}

bool ColorLayer::init(Color fill, uint8_t fillOpacity, Size size) {
    setContentSize(size);
    return init(fill, fillOpacity);
}

void ColorLayer::draw() {
    // The rectangle starts at the node's own origin, and the renderer's current transform places
    // it. fillRect multiplies the colour by the opacity, so it is passed here unweighted.
    Renderer::getInstance().fillRect({{0, 0}, getContentSize()}, getDisplayedColor(), getDisplayedOpacity());
}

} // namespace engine
