/*
 * Moves a picture inside its sprite over time, either by shifting the texture rectangle or by
 * setting a KXSprite's offset. Both actions compare the current place with the one they set last
 * and add the difference to their base, so several of them can run on one sprite. Nodes of another
 * kind are left alone.
 */
#include "ui/KXTextureActions.h"

#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "ui/KXSprite.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kSlideFactor = 10;

// Moves the value by whole periods until it lies between -period and period.
float wrapped(float value, float period) {
    if (period <= 0 || std::abs(value) <= period) {
        return value;
    }
    // With a period of 100, 250 becomes 50 and -250 becomes -50, while 200 becomes 100 and not 0.
    const float rest = std::fmod(value, period);
    return rest == 0 ? std::copysign(period, value) : rest;
}

} // namespace

ActionPtr KXTextureScrollBy::create(float duration, Vec2 delta) {
    return makeRef<KXTextureScrollBy>(duration, delta / contentScale());
}

void KXTextureScrollBy::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    const auto* sprite = dynamic_cast<Sprite*>(node);
    if (sprite && sprite->getTexture()) {
        sprite->getTexture()->setSmooth(true);
        // The rectangle leaves the picture's edges, so the texture has to repeat. Both settings
        // belong to the texture and so affect other sprites that show it.
        sprite->getTexture()->setRepeating(true);
        position = sprite->getTextureRect().origin;
        previous = position;
    }
}

void KXTextureScrollBy::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) {
        return;
    }
    const Rect shown = sprite->getTextureRect();
    // What else has scrolled the picture meanwhile is kept.
    position += shown.origin - previous;
    // The base itself stays unwrapped: with a delta of 300 and a width of 200, t = 0.5 shows 150
    // and t = 1 wraps 300 to 100.
    const Vec2 origin = position + delta * t;
    previous = {wrapped(origin.x, shown.size.width), wrapped(origin.y, shown.size.height)};
    sprite->setTextureRect({previous, shown.size});
}

ActionPtr KXTextureScrollBy::reverse() const {
    // Bypasses create, which would divide by the content scale a second time.
    return makeRef<KXTextureScrollBy>(duration, -delta);
}

ActionPtr KXMoveTexture0By::create(float duration, Vec2 delta) {
    return makeRef<KXMoveTexture0By>(duration, delta);
}

void KXMoveTexture0By::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    position = {0, 0};
    previous = position;
    if (auto* sprite = dynamic_cast<KXSprite*>(node)) {
        sprite->setTextureOffset(position);
    }
}

void KXMoveTexture0By::update(float t) {
    if (auto* sprite = dynamic_cast<KXSprite*>(target)) {
        position += sprite->getTextureOffset() - previous;
        // A delta of 0.05 has moved the picture by 0.25 at t = 0.5.
        previous = position + delta * (kSlideFactor * t);
        sprite->setTextureOffset(previous);
    }
}
