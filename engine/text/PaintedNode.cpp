/*
 * Paints a node with Cairo into a texture and reuses it until a new size, a changed scale on the
 * screen or repaint calls for another. draw makes that choice, after it has left out nodes that
 * are not in view.
 */
#include "engine/text/PaintedNode.h"

#include "engine/render/Renderer.h"
#include "engine/text/Canvas.h"

#include <algorithm>

namespace engine {

namespace {

// By how much the size on the screen may change before the picture is painted anew.
constexpr float kScaleTolerance = 0.1f;

} // namespace

PaintedNode::PaintedNode() = default;
PaintedNode::~PaintedNode() = default;

void PaintedNode::repaint() {
    picture = nullptr;
}

void PaintedNode::setContentSize(Size value) {
    Node::setContentSize(value);
    repaint();
}

void PaintedNode::draw() {
    Renderer& renderer = Renderer::getInstance();
    const Rect bounds{{0, 0}, getContentSize()};
    if (!renderer.isInView(bounds)) {
        return;
    }
    // The length of the x axis does not change with rotation. A picture painted at 2 pixels per
    // unit is kept between 1.8 and 2.2, stretched to the bounds.
    const float screenScale = glm::length(renderer.getTransform().xAxis);
    if (!picture || std::abs(screenScale - pixelsPerUnit) > kScaleTolerance * pixelsPerUnit) {
        pixelsPerUnit = screenScale;
        picture = createPicture();
    }
    renderer.drawQuad({.texture = picture}, bounds, {0, 0, 1, 1},
                      picture->getVertexColor(getDisplayedColor(), getDisplayedOpacity()));
}

Ref<Texture> PaintedNode::createPicture() {
    const Vec2 units = getContentSize().at(1, 1);
    const glm::ivec2 pixels =
        glm::clamp(glm::round(units * pixelsPerUnit), 1.0f, static_cast<float>(Texture::getMaxSize()));
    // If the node is gone when this runs, the picture stays transparent. The copied sizes keep the
    // canvas as large as the texture.
    return Texture::fromPainter(pixels.x, pixels.y, [self = WeakRef{this}, units, pixels] {
        Canvas canvas{pixels.x, pixels.y};
        // The scale comes from the rounded size, so that 10.4 units still fill 10 pixels exactly.
        cairo_scale(canvas.get(), pixels.x / double{units.x}, pixels.y / double{units.y});
        if (self) {
            self->paint(canvas);
        }
        return canvas.finish();
    });
}

} // namespace engine
