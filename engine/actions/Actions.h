#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

// The ready-made actions. Durations are seconds and may be 0; angles are clockwise degrees.
//
//     star->runAction(act::sequence(act::ease(Ease::SineOut, act::moveBy(0.3f, {0, 40})),
//                                   act::fadeOut(0.2f), act::removeSelf()));
namespace engine {

enum class Ease {
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

// A cubic curve from wherever the node stands.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

namespace act {

// Movements add up: what else moves the node meanwhile is kept.
ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 offset);
ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps);
ActionPtr bezierTo(float duration, const Bezier& curve);
ActionPtr bezierBy(float duration, const Bezier& curve);

ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float scaleX, float scaleY);
ActionPtr scaleBy(float duration, float factor);
ActionPtr scaleBy(float duration, float factorX, float factorY);
// Turns the shorter way round.
ActionPtr rotateTo(float duration, float angle);
ActionPtr rotateBy(float duration, float angle);
ActionPtr skewTo(float duration, float skewX, float skewY);
ActionPtr skewBy(float duration, float skewX, float skewY);

// These leave a node without opacity alone. fadeIn starts from 0 and fadeOut from 255, whatever it had.
ActionPtr fadeTo(float duration, uint8_t opacity);
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr tintTo(float duration, Color color);

// Hands `apply` the fraction of the duration that has passed, every frame.
ActionPtr tween(float duration, std::function<void(float)> apply);

ActionPtr delay(float duration);
ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

// Calls back with the node that runs the action as sender. The callback's target, if it has one, is kept
// alive for as long as the action exists.
ActionPtr call(Callback callback);

template <typename Target, typename Handler>
ActionPtr call(Target* target, Handler handler) {
    return call(Callback{target, std::move(handler)});
}

// Null steps are left out. Steps that fall due in one frame all run, even if one of them stops the action.
ActionPtr sequence(std::vector<ActionPtr> steps);
// Runs the parts side by side, for as long as the longest takes.
ActionPtr spawn(std::vector<ActionPtr> parts);

template <typename... Rest>
ActionPtr sequence(ActionPtr first, ActionPtr second, Rest... rest) {
    return sequence({std::move(first), std::move(second), ActionPtr{std::move(rest)}...});
}

template <typename... Rest>
ActionPtr spawn(ActionPtr first, ActionPtr second, Rest... rest) {
    return spawn({std::move(first), std::move(second), ActionPtr{std::move(rest)}...});
}

ActionPtr repeat(ActionPtr action, unsigned times);
// It has no end, so it cannot stand inside another action.
ActionPtr forever(ActionPtr action);
ActionPtr reverseTime(ActionPtr action);
// The same action, with the tag set.
ActionPtr tagged(int tag, ActionPtr action);

ActionPtr ease(Ease curve, ActionPtr action);
// The rate eases: t^rate, t^(1/rate), and t^rate mirrored about the middle.
ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr easeInOut(ActionPtr action, float rate);
ActionPtr elasticIn(ActionPtr action, float period = 0.3f);
ActionPtr elasticOut(ActionPtr action, float period = 0.3f);
ActionPtr elasticInOut(ActionPtr action, float period = 0.3f);

} // namespace act
} // namespace engine
