#pragma once

#include "engine/render/Sprite.h"
#include "game/bubble/BubbleTypes.h"

#include <optional>

// Carries a fallen bubble from the floor, by a detour, back to a free cell beside the others.
// Like the other creatures, it moves by a fixed step each frame.
class Ladybug : public engine::Sprite {
public:
    static constexpr int kTag = 965478;

    static Ladybug* create(BubbleColor color);
    bool init(BubbleColor carried);
    void update(float dt) override;

    // A free cell that touches a visible bubble; null when there is none.
    static Bubble* findTarget();
    // Whether the cell is free, and something touches it for a bubble to hang from.
    static bool isValid(const Bubble* cell);
    static engine::Vec2 getRandomPosition();
    // Gives up, and lets its bubble fall.
    void destroy();

private:
    void flyToward(engine::Vec2 way);
    void arrive();

    float speed = 9;
    // Random points to pass before it looks for a cell.
    int waypoints = 1;
    BubbleColor bubbleColor = BubbleColor::None;
    Bubble* target = nullptr;
    // In the parent's space.
    std::optional<engine::Vec2> targetPoint;
};
