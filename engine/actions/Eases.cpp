// The actions that bend the time of another action.

#include "engine/actions/Actions.h"
#include "engine/actions/Wrapper.h"

#include <cmath>
#include <numbers>

namespace engine::act {
namespace {

using Curve = std::function<float(float)>;
constexpr float kPi = std::numbers::pi_v<float>;

// The same curve, run from its other end: turns an ease-in into an ease-out, and back.
Curve mirrored(Curve curve) {
    return [curve = std::move(curve)](float t) { return 1 - curve(1 - t); };
}

// The curve in the first half, and its mirror image in the second.
Curve inAndOut(Curve curve) {
    return [curve = std::move(curve)](float t) {
        return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
    };
}

class Eased final : public Wrapper {
public:
    Eased(ActionPtr action, Curve curve) : Wrapper(std::move(action)), curve(std::move(curve)) {}

    // The ends are exact, whatever the curve rounds to. Past them, an outer ease's overshoot goes straight
    // on.
    void update(float t) override { inner->update(t > 0 && t < 1 ? curve(t) : t); }
    ActionPtr clone() const override { return tagged(getTag(), makeRef<Eased>(inner->clone(), curve)); }
    ActionPtr reverse() const override { return makeRef<Eased>(inner->reverse(), mirrored(curve)); }

private:
    Curve curve;
};

class ReverseTime final : public Wrapper {
public:
    explicit ReverseTime(ActionPtr action) : Wrapper(std::move(action)) {}

    void update(float t) override { inner->update(1 - t); }
    ActionPtr clone() const override { return tagged(getTag(), reverseTime(inner->clone())); }
    ActionPtr reverse() const override { return inner->clone(); }
};

ActionPtr eased(ActionPtr action, Curve curve) {
    return action ? ActionPtr{makeRef<Eased>(std::move(action), std::move(curve))} : nullptr;
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float exponentialIn(float t) {
    return std::exp2(10 * (t - 1));
}

// A drop and three ever smaller hops, all parabolas of the same gravity.
float bounceOut(float t) {
    struct Arc {
        float end;
        float apex;
        float level;
    };
    constexpr float kSpan = 2.75f;
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}};
    const float x = t * kSpan;
    for (const Arc& arc : kArcs) {
        if (x < arc.end) {
            return (x - arc.apex) * (x - arc.apex) + arc.level;
        }
    }
    return 1;
}

Curve power(float exponent) {
    return [exponent](float t) { return std::pow(t, exponent); };
}

Curve elastic(float period) {
    return [period](float t) { return exponentialIn(t) * std::cos((t - 1) * 2 * kPi / period); };
}

// `mirrored` and `inAndOut` for a curve known when compiling. The named eases are thus plain functions:
// an ease is asked every frame, and a plain function kept by a std::function costs no trip to the heap.
template <float (*curve)(float)>
float mirror(float t) {
    return 1 - curve(1 - t);
}

template <float (*curve)(float)>
float inThenOut(float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

Curve curveOf(Ease ease) {
    switch (ease) {
    case Ease::SineIn: return sineIn;
    case Ease::SineOut: return mirror<sineIn>;
    case Ease::SineInOut: return inThenOut<sineIn>;
    case Ease::ExponentialIn: return exponentialIn;
    case Ease::ExponentialOut: return mirror<exponentialIn>;
    case Ease::ExponentialInOut: return inThenOut<exponentialIn>;
    case Ease::BounceIn: return mirror<bounceOut>;
    case Ease::BounceOut: return bounceOut;
    case Ease::BounceInOut: return inThenOut<mirror<bounceOut>>;
    }
    return std::identity{};
}

} // namespace

ActionPtr reverseTime(ActionPtr action) {
    return makeRef<ReverseTime>(std::move(action));
}

ActionPtr ease(Ease curve, ActionPtr action) {
    return eased(std::move(action), curveOf(curve));
}

ActionPtr easeIn(ActionPtr action, float rate) {
    return eased(std::move(action), power(rate));
}

ActionPtr easeOut(ActionPtr action, float rate) {
    return eased(std::move(action), power(1 / rate));
}

ActionPtr easeInOut(ActionPtr action, float rate) {
    return eased(std::move(action), inAndOut(power(rate)));
}

ActionPtr elasticIn(ActionPtr action, float period) {
    return eased(std::move(action), elastic(period));
}

ActionPtr elasticOut(ActionPtr action, float period) {
    return eased(std::move(action), mirrored(elastic(period)));
}

ActionPtr elasticInOut(ActionPtr action, float period) {
    return eased(std::move(action), inAndOut(elastic(period)));
}

} // namespace engine::act
