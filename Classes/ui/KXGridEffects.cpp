/*
 * Computes the distortions: each update passes deform a function from a vertex's flat place to its
 * bent one, so one frame does not build on the shape of the last. All the effects but KXShaky3D
 * take their displacement from the sine in KXSwing, with a phase that mostly varies across the
 * picture. KXShaky3D uses random offsets and keeps its own clock between updates.
 */
#include "ui/KXGridEffects.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

using namespace engine;
using Position = KXGrid3D::Position;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Radians along a wave for each pixel.
constexpr float kWavePhase = 0.01f;
constexpr float kRipplePhase = 0.1f;
// Radians for each cell from the middle and each unit of amplitude.
constexpr float kTwirlAngle = 0.1f;
constexpr float kShakeStep = 0.1f;

} // namespace

float KXSwing::at(float t, float shift) const {
    // With 2 waves, t = 0.125 and no shift the sine's argument is pi / 2, which gives the full
    // amplitude.
    return std::sin(t * kPi * static_cast<float>(waves) * 2 + shift) * amplitude;
}

Ref<KXRipple3D> KXRipple3D::create(float duration, Size gridSize, Vec2 position, float radius, unsigned waves,
                                   float amplitude) {
    const auto effect = makeRef<KXRipple3D>(duration, gridSize);
    effect->position = position;
    effect->radius = radius;
    effect->swing = {waves, amplitude};
    return KXGrid3D::isValidSize(gridSize) ? effect : nullptr;
}

void KXRipple3D::update(float t) {
    deform([&](Vec3 vertex, Position) {
        const float inside = radius - glm::distance(position, Vec2{vertex});
        // This also rules out a division by a zero radius. At 50 pixels from the centre of a
        // radius of 100, the strength is 0.5 and the swing is scaled by 0.25. The phase falls with
        // distance, so the rings travel outwards.
        if (inside > 0) {
            const float strength = inside / radius;
            vertex.z += swing.at(t, inside * kRipplePhase) * strength * strength;
        }
        return vertex;
    });
}

Ref<KXWaves3D> KXWaves3D::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    const auto effect = makeRef<KXWaves3D>(duration, gridSize);
    effect->swing = {waves, amplitude};
    return KXGrid3D::isValidSize(gridSize) ? effect : nullptr;
}

void KXWaves3D::update(float t) {
    deform([&](Vec3 vertex, Position) {
        vertex.z += swing.at(t, (vertex.x + vertex.y) * kWavePhase);
        return vertex;
    });
}

Ref<KXShaky3D> KXShaky3D::create(float duration, Size gridSize, int range, float interval, bool shakeZ) {
    const auto effect = makeRef<KXShaky3D>(duration, gridSize);
    effect->range = range;
    effect->interval = interval;
    effect->shakeZ = shakeZ;
    // A range of 0 would make randomOffset take a remainder by zero.
    return KXGrid3D::isValidSize(gridSize) && range >= 1 ? effect : nullptr;
}

void KXShaky3D::update(float t) {
    const float now = t * duration;
    accumulated += now - std::exchange(lastElapsed, now);
    // Nothing accumulated means a start at t = 0, which shakes at once. The absolute value lets a
    // jump back in time count as well.
    if (accumulated != 0 && std::abs(accumulated) < interval) {
        return;
    }
    // The excess is dropped: with an interval of 0.1 and frames of 0.04 seconds, a shake comes
    // every 0.12 seconds.
    accumulated = 0;
    deform([this](Vec3 vertex, Position) {
        vertex.x += randomOffset();
        vertex.y += randomOffset();
        vertex.z += shakeZ ? randomOffset() : 0;
        return vertex;
    });
}

float KXShaky3D::randomOffset() const {
    // A range of 5 gives whole numbers from -5 to 4, so offsets from -0.5 to 0.4 pixels. The
    // 64-bit type keeps the doubling from overflowing.
    return static_cast<float>(std::rand() % (2 * std::int64_t{range}) - range) * kShakeStep;
}

Ref<KXLiquid> KXLiquid::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    const auto effect = makeRef<KXLiquid>(duration, gridSize);
    effect->swing = {waves, amplitude};
    return KXGrid3D::isValidSize(gridSize) ? effect : nullptr;
}

void KXLiquid::update(float t) {
    const auto sway = [&](Vec3 vertex, Position) {
        return vertex + Vec3{swing.at(t, vertex.x * kWavePhase), swing.at(t, vertex.y * kWavePhase), 0};
    };
    // On a grid 10 cells wide, columns 1 to 9 move and 0 and 10 stay. A grid one cell wide or high
    // has no inside to move.
    deform(sway, /*margin=*/1);
}

Ref<KXWaves> KXWaves::create(float duration, Size gridSize, unsigned waves, float amplitude, bool horizontal,
                             bool vertical) {
    const auto effect = makeRef<KXWaves>(duration, gridSize);
    effect->swing = {waves, amplitude};
    effect->horizontal = horizontal;
    effect->vertical = vertical;
    return KXGrid3D::isValidSize(gridSize) ? effect : nullptr;
}

void KXWaves::update(float t) {
    deform([&](Vec3 vertex, Position) {
        if (vertical) {
            vertex.x += swing.at(t, vertex.y * kWavePhase);
        }
        // With both flags set, this wave reads the x that the step above has already moved, so the
        // order shapes the result.
        if (horizontal) {
            vertex.y += swing.at(t, vertex.x * kWavePhase);
        }
        return vertex;
    });
}

Ref<KXTwirl> KXTwirl::create(float duration, Size gridSize, Vec2 position, unsigned twirls, float amplitude) {
    const auto effect = makeRef<KXTwirl>(duration, gridSize);
    effect->position = position;
    effect->swing = {twirls, amplitude};
    return KXGrid3D::isValidSize(gridSize) ? effect : nullptr;
}

void KXTwirl::update(float t) {
    // The phase of pi reverses the sine, so a positive amplitude first winds anticlockwise.
    const float anglePerCell = swing.at(t, kPi) * kTwirlAngle;
    deform([&](Vec3 vertex, Position cell) {
        // The angle grows with the distance from the middle of the grid, though the turn is about
        // `position`. Five cells out, an amplitude of 2 gives at most 5 * 2 * 0.1 = 1 radian.
        const float angle = glm::distance(Vec2{cell}, gridSize.center()) * anglePerCell;
        const Vec2 arm = Vec2{vertex} - position;
        return Vec3{position + arm * std::cos(angle) + Vec2{arm.y, -arm.x} * std::sin(angle), vertex.z};
    });
}
