// The actions that change one property of their node.

#include "engine/actions/Actions.h"
#include "engine/core/InPlaceFunction.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine::act {
namespace {

// An action given by two functions: `begin` looks at the node when a run starts and returns the function that
// poses it for each fraction of the duration.
class Tween final : public CopyableAction<Tween> {
public:
    // Room for the largest pose below: a node, a cubic curve and two points.
    static constexpr std::size_t kPoseCapacity = 48;
    using Pose = InPlaceFunction<void(float), kPoseCapacity>;
    using Begin = std::function<Pose(Node&)>;
    using Undo = std::function<ActionPtr()>;

    Tween(float duration, Begin begin, Undo undo)
        : CopyableAction(duration), begin(std::move(begin)), undo(std::move(undo)) {}

    void startWithTarget(Node* node) override {
        Action::startWithTarget(node);
        pose = begin(*node);
    }
    void update(float t) override { pose(t); }
    ActionPtr reverse() const override { return undo ? undo() : Action::reverse(); }

private:
    // First, beside the fields that each step reads.
    Pose pose;
    Begin begin;
    Undo undo;
};

ActionPtr makeTween(float duration, Tween::Begin begin, Tween::Undo undo = {}) {
    return makeRef<Tween>(duration, std::move(begin), std::move(undo));
}

ActionPtr instant(std::function<void(Node&)> effect, Tween::Undo undo = {}) {
    return makeTween(
        0, [effect = std::move(effect)](Node& node) { return [&node, effect](float) { effect(node); }; },
        std::move(undo));
}

// Leads the node along `path`, an offset from where it stands, and keeps what others add meanwhile.
template <typename Path>
Tween::Pose travel(Node& node, Path path) {
    return [&node, path, start = node.getPosition(), last = node.getPosition()](float t) mutable {
        start += node.getPosition() - last;
        last = start + path(t);
        node.setPosition(last);
    };
}

Tween::Pose slide(Node& node, Vec2 offset) {
    return travel(node, [offset](float t) { return offset * t; });
}

Tween::Pose hop(Node& node, Vec2 offset, float height, int jumps) {
    return travel(node, [=](float t) {
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
        return offset * t + Vec2{0, 4 * height * phase * (1 - phase)};
    });
}

Tween::Pose swing(Node& node, const Bezier& curve) {
    return travel(node, [curve](float t) {
        const float u = 1 - t;
        return 3 * u * u * t * curve.control1 + 3 * u * t * t * curve.control2 + t * t * t * curve.end;
    });
}

Vec2 scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

Tween::Pose grow(Node& node, Vec2 to) {
    return [&node, from = scaleOf(node), to](float t) {
        node.setScaleX(std::lerp(from.x, to.x, t));
        node.setScaleY(std::lerp(from.y, to.y, t));
    };
}

Tween::Pose turn(Node& node, float angle) {
    // Whole turns are dropped, so that an endless spin does not lose its precision.
    return [&node, from = std::fmod(node.getRotation(), 360.0f), angle](float t) {
        node.setRotation(from + angle * t);
    };
}

Tween::Pose shear(Node& node, Vec2 to) {
    return [&node, from = node.getSkew(), to](float t) { node.setSkew(glm::mix(from, to, t)); };
}

uint8_t mixChannel(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::clamp(std::lerp(float(from), float(to), t), 0.0f, 255.0f));
}

Tween::Pose fade(Node& node, uint8_t from, uint8_t to) {
    return [&node, from, to](float t) {
        if (node.hasOpacity()) {
            node.setOpacity(mixChannel(from, to, t));
        }
    };
}

} // namespace

ActionPtr moveTo(float duration, Vec2 position) {
    return makeTween(duration, [=](Node& node) { return slide(node, position - node.getPosition()); });
}

ActionPtr moveBy(float duration, Vec2 offset) {
    return makeTween(
        duration, [=](Node& node) { return slide(node, offset); }, [=] { return moveBy(duration, -offset); });
}

ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps) {
    return makeTween(duration,
                     [=](Node& node) { return hop(node, position - node.getPosition(), height, jumps); });
}

ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return makeTween(
        duration, [=](Node& node) { return hop(node, offset, height, jumps); },
        [=] { return jumpBy(duration, -offset, height, jumps); });
}

ActionPtr bezierTo(float duration, const Bezier& curve) {
    return makeTween(duration, [=](Node& node) {
        const Vec2 start = node.getPosition();
        return swing(node, {curve.control1 - start, curve.control2 - start, curve.end - start});
    });
}

ActionPtr bezierBy(float duration, const Bezier& curve) {
    const Bezier back{curve.control2 - curve.end, curve.control1 - curve.end, -curve.end};
    return makeTween(
        duration, [=](Node& node) { return swing(node, curve); }, [=] { return bezierBy(duration, back); });
}

ActionPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

ActionPtr scaleTo(float duration, float scaleX, float scaleY) {
    return makeTween(duration, [=](Node& node) { return grow(node, {scaleX, scaleY}); });
}

ActionPtr scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

ActionPtr scaleBy(float duration, float factorX, float factorY) {
    return makeTween(
        duration,
        [=](Node& node) {
            return grow(node, scaleOf(node) * Vec2{factorX, factorY});
        },
        [=] { return scaleBy(duration, 1 / factorX, 1 / factorY); });
}

ActionPtr rotateTo(float duration, float angle) {
    return makeTween(
        duration, [=](Node& node) { return turn(node, std::remainder(angle - node.getRotation(), 360.0f)); });
}

ActionPtr rotateBy(float duration, float angle) {
    return makeTween(
        duration, [=](Node& node) { return turn(node, angle); }, [=] { return rotateBy(duration, -angle); });
}

ActionPtr skewTo(float duration, float skewX, float skewY) {
    return makeTween(duration, [=](Node& node) { return shear(node, {skewX, skewY}); });
}

ActionPtr skewBy(float duration, float skewX, float skewY) {
    return makeTween(
        duration,
        [=](Node& node) {
            return shear(node, node.getSkew() + Vec2{skewX, skewY});
        },
        [=] { return skewBy(duration, -skewX, -skewY); });
}

ActionPtr fadeTo(float duration, uint8_t opacity) {
    return makeTween(duration, [=](Node& node) { return fade(node, node.getOpacity(), opacity); });
}

ActionPtr fadeIn(float duration) {
    return makeTween(duration, [](Node& node) { return fade(node, 0, kOpaque); });
}

ActionPtr fadeOut(float duration) {
    return makeTween(duration, [](Node& node) { return fade(node, kOpaque, 0); });
}

ActionPtr tintTo(float duration, Color color) {
    return makeTween(duration, [to = color](Node& node) {
        return [&node, from = node.getColor(), to](float t) {
            if (node.hasOpacity()) {
                node.setColor(
                    {mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t)});
            }
        };
    });
}

ActionPtr tween(float duration, std::function<void(float)> apply) {
    return makeTween(duration, [apply = std::move(apply)](Node&) { return apply; });
}

ActionPtr delay(float duration) {
    return tween(duration, [](float) {});
}

ActionPtr place(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); }, hide);
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); }, show);
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr call(Callback callback) {
    const Ref<Object> keepAlive{callback.getTarget()};
    return instant([callback = std::move(callback), keepAlive](Node& node) { callback(&node); });
}

} // namespace engine::act
