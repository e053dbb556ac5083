#pragma once

#include "engine/actions/Action.h"

namespace engine {
class Node;
}

// The pictures of what lasts on the field for some shots. Each is a new node in the field's space.
namespace FieldEffects {

// Two arcs that cross up and down over the floor.
engine::Node* electricFloor();
engine::Node* superFloor();
// Three rows of clouds around the height, which together are a little wider than the field.
engine::Node* fog(float height, float fieldWidth);
// One second of the timer's number: it drops in, swells and blows away.
engine::ActionPtr timerBeat();

} // namespace FieldEffects
