/*
 * Builds the glint sprite and the swelling action that event windows share.
 */
#include "windows/events/EventKit.h"

#include "engine/core/Random.h"

using namespace engine;

namespace eventkit {

Sprite* sparkle() {
    Sprite* glint = kit::sprite("game/OrbsSelector/orb_button_sparkle.png");
    if (glint) {
        glint->setScale(1.3f);
        glint->setBlendFunc(blend::kAdditive);
        glint->setOpacity(0);
        glint->setRotation(static_cast<float>(randomInt(0, 359)));
    }
    return glint;
}

// The scale is read now, not when the action runs, so call this with the node at rest: 0.8 with
// factor 1.5 swells to 1.2 and returns to 0.8.
ActionPtr swell(const Node& node, float factor) {
    return act::sequence(act::ease(Ease::ExponentialIn, act::scaleTo(0.5f, node.getScale() * factor)),
                         act::elasticOut(act::scaleTo(1, node.getScale())));
}

} // namespace eventkit
