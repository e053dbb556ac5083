#pragma once

#include "tests/support/Driver.h"

namespace test {

// Lets the levels' bot win the level that is on the screen, or about to be, by touches alone. It taps through
// tutorials and closes the windows that interrupt play. It returns once the score is counted, as the level
// announces the win; the windows that follow are the caller's.
//
// So that bad luck cannot fail a test, the bot is handed another shot whenever it is down to its last.
void winLevel(Driver& game);

} // namespace test
