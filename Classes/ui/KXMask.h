#pragma once

#include "engine/render/RenderTexture.h"

// Shows a picture of a node from which a sprite's shape has been cut out. Both are taken in world space.
class KXMask : public engine::Node {
public:
    static KXMask* createMaskForObject(engine::Node* object, engine::Sprite* maskSprite);

    // False when there is no picture to draw into; the node then stays empty.
    bool initWithObject(engine::Node* node, engine::Sprite* sprite);

    // Draws the object over what the picture holds, and cuts the shape out.
    void mask();
    void maskWithoutClear() { mask(); }
    // The components run from 0 to 1.
    void maskWithClear(float r, float g, float b, float a);
    // Only cuts the shape out, once more.
    void reDrawMask();

    void setObject(engine::Node* node) { object = node; }
    void setMask(engine::Sprite* sprite);
    engine::Sprite* maskSprite() const { return shape; }
    engine::RenderTexture* getMasked() const { return masked; }
    void setMasked(engine::RenderTexture* picture) { masked = picture; }

private:
    engine::Ref<engine::Node> object;
    engine::Ref<engine::Sprite> shape;
    engine::Ref<engine::RenderTexture> masked;
};
