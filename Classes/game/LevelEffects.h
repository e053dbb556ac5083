#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

class BusterItem;

// The flourishes with which an attempt tells the player what happened. The nodes are meant for the field's
// info layer, and remove themselves.
namespace LevelEffects {

// Announces how few shots are left, and then shrinks away to the point.
engine::Node* shotsLeftHint(int shots, engine::Vec2 destination);
// The booster's orb and name, in a burst of light.
engine::Node* boosterBanner(const BusterItem& booster);
// For a node that rests at the point.
engine::ActionPtr quake(engine::Vec2 rest);

} // namespace LevelEffects
