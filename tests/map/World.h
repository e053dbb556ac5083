#pragma once

#include "tests/support/Player.h"

#include <gmock/gmock.h>

class MainMap;

namespace test {

// The player, in a game whose main map has plain levels up to `lastLevel`, whatever the content's are.
Setup inWorld(Player player, int lastLevel = 220);

// Shows the map as on a return from that level, without the windows of a run's first map.
MainMap* enterMap(Driver& game, std::uint16_t level = 0, std::uint16_t fromMap = 0);

// Opens the window and lets it fade in.
template <typename Window>
Window* opened(Driver& game, Window* window) {
    window->open();
    game.wait(0.5);
    return window;
}

// The visible sprites below the node that show this picture file or sheet frame.
std::vector<engine::Node*> picturesIn(engine::Node* root, const std::string& name);
// Taps the last of those in the scene, and lets its button report.
void tapPicture(Driver& game, const std::string& name);

} // namespace test
