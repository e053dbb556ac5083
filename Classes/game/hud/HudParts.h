#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// What the panels of the level screen share.
namespace hud {

// The fixed places in the order of touch handling. The aim comes after all of them.
inline constexpr int kBottlePriority = -103;
inline constexpr int kLeftPanelPriority = -102;
inline constexpr int kPlusButtonPriority = -101;
inline constexpr int kBottomPanelPriority = -100;

// The node's box in the world, but with its centre for an origin, which is how tutorials take their targets.
engine::Rect centredWorldRect(const engine::Node& node);
engine::Vec2 worldPosition(const engine::Node& node);

// Makes a control, before it enters the stage, keep the touches that it claims at that priority.
template <typename Control>
Control* swallowing(Control* control, int priority) {
    control->setPriority(priority);
    control->setSwallowsTouches(true);
    return control;
}

} // namespace hud
