#pragma once

#include <string>

namespace engine {
class Sprite;
}

// The ball with a spinner inside that shows while the player waits, from the two pictures in the folder and
// scaled to the height. Null when the ball's picture is missing.
engine::Sprite* createLoadingBall(const std::string& folder, float height);
