#pragma once

#include "tests/support/Driver.h"

namespace test {

// Waits until the window has opened, and closes it with that result.
template <typename Window>
void answer(Driver& game, int tag) {
    game.waitFor<Window>();
    game.wait(1);
    game.find<Window>()->closeWith(tag);
    game.waitUntilGone<Window>();
}

} // namespace test
