#include "game/field/GPCursor.h"
#include "tests/support/Level.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using engine::Vec2;

class Aiming : public testing::Test {
protected:
    Aiming() { level.wait(0.1); }

    Vec2 fromLauncher(Vec2 offset) const { return level.worldPoint(GPConfig::kLauncherPosition + offset); }
    GPCursor& line() const { return *level.field().getCursor(); }

    Driver game{seasoned()};
    Level level{game, {.rows = {"7......11", "......7"}}};
};

TEST_F(Aiming, TheLineFollowsTheFinger) {
    const std::pair<Vec2, float> cases[]{
        {{0, 300}, 90},
        {{-200, 200}, 45},
        // Too flat: lifted onto the floor of the low zone.
        {{160, 5}, 162.65f},
        // From below, like a sling.
        {{-55, -55}, 135},
    };
    for (const auto& [offset, angle] : cases) {
        game.press(fromLauncher(offset));
        EXPECT_TRUE(line().isVisible());
        EXPECT_NEAR(line().getRotation(), angle, 0.5);

        // Lifting the finger at the very bottom takes the shot back.
        game.moveTo({engine::winSize().width / 2, 2});
        game.release();
        EXPECT_FALSE(line().isVisible());
    }
    EXPECT_EQ(level->getLevelShoots(), 20);
}

TEST_F(Aiming, InRotateModeDragsTurnAndOnlyTapsShoot) {
    level.field().getTouchController()->setMovement(GPMovement::Rotate);
    game.drag(fromLauncher({-30, 200}), fromLauncher({30, 200}));
    EXPECT_GT(line().getRotation(), 92);
    game.drag(fromLauncher({300, 200}), fromLauncher({-300, 200}));
    EXPECT_FLOAT_EQ(line().getRotation(), 5);

    game.press(fromLauncher({0, 200}));
    level.wait(0.3);
    game.release();
    EXPECT_EQ(level->getLevelShoots(), 20);

    game.tap(fromLauncher({0, 200}));
    EXPECT_EQ(level->getLevelShoots(), 19);
    EXPECT_TRUE(line().isVisible());
}

// The turn is measured against the window in pixels, whatever the content scale (it is 2 here).
TEST_F(Aiming, InRotateModeADragTurnsByTheWindowsWidth) {
    struct Case {
        float startAngle;
        Vec2 move;
        float angle;
    };
    const Case cases[]{
        {90, {40, 0}, 96.25f},
        // Near the vertical an upward drag is damped by the window's height.
        {87, {0, 40}, 87.594f},
    };
    ASSERT_EQ(engine::contentScale(), 2);
    for (const auto& [startAngle, move, angle] : cases) {
        line().setRotation(startAngle);
        level.field().getTouchController()->setMovement(GPMovement::Rotate);
        const Vec2 start = fromLauncher({0, 200});
        game.press(start);
        // The first move never turns.
        game.moveTo(start + Vec2{1, 1});
        game.moveTo(start + Vec2{1, 1} + move);
        EXPECT_NEAR(level.field().getTouchController()->getRotationAngle(), angle, 0.01);
        game.release();
    }
}

TEST_F(Aiming, TouchingARewardCollectsItAndShootsNothing) {
    level.shoot(BubbleColor::Blue);
    level.playUntil([&] {
        const Bubbles rewards = level.field().getFlightBubbles(StateId::Bonus);
        return !rewards.empty() && rewards[0]->getVelocity() == 0;
    });
    game.tap(level.field().getFlightBubbles()[0]->getWorldPoint() + Vec2{0, 60});
    level.wait(0.6);
    EXPECT_GT(level->getLevelScore(), 200u);
    EXPECT_EQ(level->getLevelShoots(), 19);
}

} // namespace
} // namespace test
