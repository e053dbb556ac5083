#pragma once

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

#include <string>

namespace engine {
class SpriteBatch;
}

// Shorthands for the level's pictures and sounds. A missing picture is reported and shows as nothing, so
// none of these gives null, and no rule of the game depends on a picture.
namespace media {

engine::Sprite* sprite(const std::string& frameName);
engine::Sprite* spriteFromFile(const std::string& file);
// A new sprite that shows what the original shows now; a blank one for null.
engine::Sprite* copyOf(const engine::Sprite* original);
engine::SpriteBatch* batch(const std::string& file);

// Adds a sprite of the frame at the middle of its parent.
engine::Sprite* addCentered(engine::Node* parent, const std::string& frameName, int z = 0);

// The frames named by the printf-style pattern, from 0, once and over and over.
engine::ActionPtr frames(const std::string& pattern, int count, float delay, bool restore, int loops = 1);
engine::ActionPtr loop(const std::string& pattern, int count, float delay, bool restore = false);
// A loop at a pace of its own, so that bubbles side by side do not keep step.
engine::ActionPtr flicker(const std::string& pattern, int count);

// The steps one after another, over and over.
template <typename... Steps>
engine::ActionPtr cycle(Steps... steps) {
    return engine::act::forever(engine::act::sequence(std::move(steps)...));
}

// The rotation that turns an upright sprite to point along the direction.
float headingOf(engine::Vec2 direction);
// Turns and stretches an upright sprite to reach from where it stands by the offset.
void stretch(engine::Sprite* beam, engine::Vec2 offset);

void play(const std::string& soundFile);

} // namespace media
