#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace engine {
class Node;
}

// Frames an area of the node, for those who lay out screens. No area takes the frame away.
void showDebugFrame(engine::Node& node, std::optional<engine::Rect> area);
