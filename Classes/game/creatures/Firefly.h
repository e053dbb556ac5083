#pragma once

#include "engine/render/Sprite.h"

class Bubble;

// Flies to a random bubble in view and hits it, trailing sparks.
class Firefly : public engine::Sprite {
public:
    static Firefly* create();
    bool init();
    void update(float dt) override;

    // Null when no visible bubble can be hit by a firefly.
    static Bubble* findTarget();

private:
    void strike();
    void leaveSpark();

    float speed = 9;
    Bubble* target = nullptr;
    // In the parent's space.
    engine::Vec2 targetPoint{0, 0};
};

// The light that drifts about inside a firefly bubble.
class FireflyParticle : public engine::Sprite {
public:
    static FireflyParticle* create();
    bool init();
    void update(float dt) override;

private:
    float inertia = 170;
    engine::Vec2 velocity{0, 0};
};
