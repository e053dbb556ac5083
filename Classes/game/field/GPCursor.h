#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace engine {
class Sprite;
}

// The aim line: stars that flow out from the launcher, bounce off a wall, and end where the shot would land.
class GPCursor : public engine::Layer {
public:
    // While set, nothing makes the line appear.
    bool showLocked = false;

    static GPCursor* create();
    bool init();

    // Fades the line in, or hides it at once.
    void setEnabled(bool value);
    // Fades the line in, unless it is disabled or locked.
    void show();
    void setCursorColor(engine::Color value);
    // The aim, in degrees: 0 is left, 90 straight up, 180 right.
    void setRotation(float angle) override;
    float getRotation() const;
    // In the field's space.
    void setEndPoint(engine::Vec2 point);

    void update(float dt) override;
    void recalcultePositions();

private:
    struct Star {
        engine::Sprite* sprite = nullptr;
        engine::Sprite* glow = nullptr;
        // Along the line, from the launcher.
        float distance = 0;
    };

    void placeStars();

    std::array<Star, 20> stars;
    engine::Vec2 endPoint{0, 0};
    bool enabled = true;
};
