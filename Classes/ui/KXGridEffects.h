#pragma once

#include "ui/KXGridAction.h"

// The effects that bend a KXSprite. Places, radii and amplitudes are pixels of its texture. Each create gives
// null for a grid size that KXGrid3D refuses.

// A swing that goes to and fro a whole number of times in one run.
struct KXSwing {
    // The displacement at the fraction t of the run, `shift` radians along the wave.
    float at(float t, float shift) const;

    unsigned waves = 0;
    float amplitude = 0;
};

// Rings that spread from a point and die away at a radius.
class KXRipple3D : public engine::CopyableAction<KXRipple3D, KXGrid3DAction> {
public:
    static engine::Ref<KXRipple3D> create(float duration, engine::Size gridSize, engine::Vec2 position,
                                          float radius, unsigned waves, float amplitude);
    using CopyableAction::CopyableAction;

    void setPosition(engine::Vec2 value) { position = value; }
    void update(float t) override;

private:
    engine::Vec2 position{0, 0};
    float radius = 0;
    KXSwing swing;
};

// A swell that rolls diagonally, towards and away from the eye.
class KXWaves3D : public engine::CopyableAction<KXWaves3D, KXGrid3DAction> {
public:
    static engine::Ref<KXWaves3D> create(float duration, engine::Size gridSize, unsigned waves,
                                         float amplitude);
    using CopyableAction::CopyableAction;

    void update(float t) override;

private:
    KXSwing swing;
};

// Throws every vertex a little way at random, at the start and then every `interval` seconds.
class KXShaky3D : public engine::CopyableAction<KXShaky3D, KXGrid3DAction> {
public:
    // The range is in tenths of a pixel. Null too for one below 1.
    static engine::Ref<KXShaky3D> create(float duration, engine::Size gridSize, int range, float interval,
                                         bool shakeZ);
    using CopyableAction::CopyableAction;

    void update(float t) override;

private:
    float randomOffset() const;

    int range = 1;
    float interval = 0;
    bool shakeZ = false;
    float lastElapsed = 0;
    float accumulated = 0;
};

// Sways the inside of the picture while its border stays put.
class KXLiquid : public engine::CopyableAction<KXLiquid, KXGrid3DAction> {
public:
    static engine::Ref<KXLiquid> create(float duration, engine::Size gridSize, unsigned waves,
                                        float amplitude);
    using CopyableAction::CopyableAction;

    void update(float t) override;

private:
    KXSwing swing;
};

// Waves that run along the picture's rows, its columns, or both.
class KXWaves : public engine::CopyableAction<KXWaves, KXGrid3DAction> {
public:
    static engine::Ref<KXWaves> create(float duration, engine::Size gridSize, unsigned waves, float amplitude,
                                       bool horizontal, bool vertical);
    using CopyableAction::CopyableAction;

    void update(float t) override;

private:
    KXSwing swing;
    bool horizontal = false;
    bool vertical = false;
};

// Winds the picture about a point and back, the more the further out.
class KXTwirl : public engine::CopyableAction<KXTwirl, KXGrid3DAction> {
public:
    static engine::Ref<KXTwirl> create(float duration, engine::Size gridSize, engine::Vec2 position,
                                       unsigned twirls, float amplitude);
    using CopyableAction::CopyableAction;

    void setPosition(engine::Vec2 value) { position = value; }
    void update(float t) override;

private:
    engine::Vec2 position{0, 0};
    KXSwing swing;
};
