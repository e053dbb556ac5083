#pragma once

#include "engine/core/Geometry.h"

// The measures of the playing field, in its own units.
struct GPConfig {
    static constexpr float FIELD_WIDTH = 660;
    static constexpr float FIELD_HEIGTH = 640;
    // The floor, on which falling bubbles bounce.
    static constexpr float FIELD_BOTTOM_BOUNDARY = 150;
    // A finger collects the rewards nearer than this squared distance.
    static constexpr float FIELD_TOUCH_BONUS_DISTANCESQ = 6400;
    static constexpr engine::Vec2 kLauncherPosition{FIELD_WIDTH / 2, 200};
    // In degrees from the horizontal: the rotating aim turns no further down than this.
    static constexpr float kFlattestAim = 5;

    // Tags of the field's timed actions.
    static constexpr int FIELD_ACTION_TIMER = 75896;
    static constexpr int FIELD_ACTION_TORNADO = 75698;
};
