#pragma once

#include "tests/support/Pictures.h"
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

} // namespace test
