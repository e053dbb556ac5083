#include "game/TZGame.h"
#include "tests/support/Autoplay.h"
#include "tests/support/Player.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

class FirstVisit : public testing::TestWithParam<int> {};

// Unlike the recorded wins, these go through the lessons and the windows that a new player meets.
TEST_P(FirstVisit, IsWonByTouchesAlone) {
    Driver game{returning({.lastLevel = GetParam() - 1, .events = false})};
    game.showScene(TZGame::scene(0, GetParam()));

    winLevel(game);

    EXPECT_EQ(GetGameApp()->getMessage(), GPMessage::Won);
}

// The swapping hand, the multipliers' lessons, a new booster, and the reversed aim.
INSTANTIATE_TEST_SUITE_P(Levels, FirstVisit, testing::Values(1, 9, 14, 161));

} // namespace
