#pragma once

namespace engine {
class Sprite;
}

// The parts of the storm over locked land, which the map and the intro each put together their own way.
namespace cloud_bank {

// The ragged left edge, and the plain mass behind it. Both are anchored at their bottom left.
engine::Sprite* border();
engine::Sprite* body();
// It flashes for ever, at changing places.
engine::Sprite* lightning();

} // namespace cloud_bank
