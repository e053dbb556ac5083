#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>

namespace engine {
class Sprite;
}

class Bubble;

// A wheel or a tornado moves bubbles from cell to cell in an instant. What the player sees travel are
// puppets.
namespace puppets {

// A blank effect sprite at the mover's place, which goes with all on it after so many seconds.
engine::Sprite* raiseStage(Bubble& mover, int z, float seconds);
// Where a bubble stands in the space of the mover's stage, or of any blank sprite at the stage's middle.
engine::Vec2 placeOf(const Bubble& bubble, const Bubble& mover);
// A likeness of the bubble. For so many seconds the bubble itself is dimmed to the opacity.
engine::Sprite* standIn(const Bubble& bubble, std::uint8_t opacity, float seconds);

} // namespace puppets
