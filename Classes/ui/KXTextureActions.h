#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

// Scrolls a sprite's picture within the sprite, wrapping round. Repeated, it goes on where it stopped.
class KXTextureScrollBy : public engine::CopyableAction<KXTextureScrollBy> {
public:
    // `delta` is in pixels.
    static engine::ActionPtr create(float duration, engine::Vec2 delta);

    KXTextureScrollBy(float duration, engine::Vec2 points) : CopyableAction(duration), delta(points) {}

    void startWithTarget(engine::Node* node) override;
    void update(float t) override;
    engine::ActionPtr reverse() const override;

private:
    engine::Vec2 delta;
    engine::Vec2 position{0, 0};
    engine::Vec2 previous{0, 0};
};

// Slides a KXSprite's picture under its mask. Each run starts from no offset and ends at ten times `delta`.
class KXMoveTexture0By : public engine::CopyableAction<KXMoveTexture0By> {
public:
    static engine::ActionPtr create(float duration, engine::Vec2 delta);

    KXMoveTexture0By(float duration, engine::Vec2 delta) : CopyableAction(duration), delta(delta) {}

    void startWithTarget(engine::Node* node) override;
    void update(float t) override;
    engine::ActionPtr reverse() const override { return create(duration, -delta); }

private:
    engine::Vec2 delta;
    engine::Vec2 position{0, 0};
    engine::Vec2 previous{0, 0};
};
