/*
 * Opens the windows that interrupt a level or the game and checks what each way out of them leaves
 * behind. The pandora tests share a level in which one shot straight up brings the offer, and
 * differ in the player's crystals and in whether the product exists. The others send the game to
 * the background, answer the exit question, and count how often a message box reports its closing.
 */
#include "state/player/UserProfile.h"
#include "tests/hud/Screen.h"
#include "windows/level/PopGameResume.h"
#include "windows/level/PopHitPandora.h"
#include "windows/level/TZWindowExitApplication.h"
#include "windows/level/TZWindowGameMessageBox.h"

using namespace test;
using namespace testing;

namespace {

// A shot straight up hits the pandora.
const LevelSketch kPandoraInTheWay{.rows = {"1122331122331122", ".......7"}};

TEST(PopHitPandora, TheLevelIsLostWhenTheCountdownRunsOut) {
    Driver game{seasoned()};
    Level level{game, kPandoraInTheWay};
    level.shoot();
    game.waitForText("Seconds left: 15");
    // Half a second more than the countdown, so its text has reached 0 while the message may still
    // be on its way; the last line allows up to 2 seconds for it.
    level.wait(15.5);
    EXPECT_THAT(game.texts(), Contains("Seconds left: 0"));
    EXPECT_FALSE(level.field().isActive());
    game.waitUntil([&] { return level->getMessage() == GPMessage::PandoraHit; }, 2);
}

TEST(PopHitPandora, BuyingLetsThePlayGoOn) {
    Driver game{seasoned({.crystals = 100})};
    Level level{game, kPandoraInTheWay};
    level.shoot();
    auto* offer = game.waitFor<PopHitPandora>();
    game.wait(0.5);
    click(game, findButton(offer, PopHitPandora::Result::Bought));
    game.waitUntil([&] { return level->hasState(GPState::Playing); });
    EXPECT_TRUE(level.field().isActive());
    EXPECT_LT(UserProfile::getInstance()->getMoney(), 100);
}

TEST(PopHitPandora, ItWaitsForAPlayerWhoIsShortOfCrystals) {
    Driver game{seasoned({.crystals = 0})};
    Level level{game, kPandoraInTheWay};
    level.shoot();
    auto* offer = game.waitFor<PopHitPandora>();
    game.wait(0.5);
    click(game, findButton(offer, PopHitPandora::Result::Bought));
    // Longer than the 15 seconds of the countdown, so an offer that is still open shows that the
    // time does not run out on this player.
    game.wait(20);
    EXPECT_TRUE(offer->getIsOpen());
}

TEST(PopHitPandora, WithoutItsProductTheHitLosesTheLevel) {
    Driver game{seasoned({.crystals = 100})};
    Level level{game, kPandoraInTheWay};
    // Done before the shot, so that the product is already gone when the pandora is hit.
    withdrawProduct("pandora_pause");
    level.shoot();
    game.waitUntil([&] { return level->getMessage() == GPMessage::PandoraHit; });
    EXPECT_EQ(game.find<PopHitPandora>(), nullptr);
    EXPECT_EQ(UserProfile::getInstance()->getMoney(), 100);
}

TEST(PopGameResume, HoldsTheLevelAfterTheBackgroundUntilATap) {
    Driver game{seasoned()};
    Level level{game, kPlainLevel};
    // The second round shows that the pause comes back after it has been tapped away once.
    for (int round = 0; round < 2; ++round) {
        game.enterBackground();
        game.enterForeground();
        game.waitFor<PopGameResume>();
        game.wait(3);
        EXPECT_FALSE(level.field().isActive());

        game.tap(engine::winSize().center());
        game.waitUntilGone<PopGameResume>();
        game.step(2);
        EXPECT_TRUE(level.field().isActive());
    }
    // The taps that closed the pause must not have fired a bubble.
    EXPECT_EQ(level->getLevelShoots(), kPlainLevel.shots);
}

TEST(ExitApplication, OnlyTheRedButtonQuits) {
    Driver game{seasoned()};
    TZWindowExitApplication::create()->open();
    game.tapText("Stay");
    game.waitUntilGone<TZWindowExitApplication>();
    EXPECT_FALSE(engine::Director::getInstance().isEndRequested());

    // Quitting comes last, because the check that no end was requested has to be made before one
    // is.
    TZWindowExitApplication::create()->open();
    game.tapText("Quit");
    game.waitUntil([] { return engine::Director::getInstance().isEndRequested(); });
}

TEST(GameMessageBox, ClosesOnceByTimeOrByTap) {
    Driver game{seasoned()};
    int closings = 0;
    const auto show = [&] {
        TZWindowGameMessageBox::create("Hooray", 3, [&] { ++closings; })->openWithDelay(0.5f);
        game.waitFor<TZWindowGameMessageBox>();
    };

    show();
    // The box is set to stay for 3 seconds: at 2.9 it has not closed, and at 3.5 it has, once.
    game.wait(2.9);
    EXPECT_EQ(closings, 0);
    game.wait(0.6);
    EXPECT_EQ(closings, 1);

    show();
    game.tapText("Hooray");
    game.wait(0.5);
    EXPECT_EQ(closings, 2);
    // Outlasts the 3 seconds of the box. A timer that survived the tap would raise the count to 3.
    game.wait(4);
    EXPECT_EQ(closings, 2);
}

} // namespace
