/*
 * Moves a band of light by passing its position and half width to a shader program on each update.
 * Starting puts that program on the sprite and stopping puts the standard one back; on a target
 * that is no sprite the action does nothing.
 */
#include "ui/KXBlik.h"

#include "engine/render/ShaderCache.h"
#include "engine/render/Sprite.h"
#include "ui/KXShaderCache.h"

using namespace engine;

namespace {

ShaderProgram* shineProgram() {
    return KXShaderCache::sharedShaderCache()->programForKey(KXShaderCache::kBlick);
}

} // namespace

ActionPtr KXBlik::create(float duration, float blikSize) {
    return makeRef<KXBlik>(duration, blikSize);
}

void KXBlik::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    auto* sprite = dynamic_cast<Sprite*>(node);
    active = sprite != nullptr;
    if (active) {
        sprite->setShaderProgram(shineProgram());
    }
}

void KXBlik::update(float t) {
    if (!active || t >= 1) {
        return stop();
    }
    const float rightEdge = target->convertToWorldSpace(target->getContentSize().at(1, 1)).x;
    bandWidth = rightEdge * blikSize;
    // With a right edge of 400 and a blikSize of 0.1 the half width is 40 and the path 480 long.
    // Past 440 the band has left the sprite, so it is parked at -40.
    const float travelled = (rightEdge + 2 * bandWidth) * t;
    xPosition = travelled > rightEdge + bandWidth ? -bandWidth : travelled;
    shineProgram()->setUniform("u_xPosition", xPosition);
    shineProgram()->setUniform("u_BlikSize", bandWidth);
}

void KXBlik::stop() {
    // The flag lets a second stop pass without effect, and it is set only for a Sprite, which the
    // cast relies on.
    if (std::exchange(active, false)) {
        static_cast<Sprite*>(target)->setShaderProgram(shader::kPositionTextureColor);
    }
}
