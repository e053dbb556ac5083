/*
 * Plays whole attempts at a level, from the first tap to the window that ends them, and checks
 * what is booked: the message, score, keys, lives and loss streak. Each test builds an Attempt
 * from a level sketch, shoots by touch, and closes the windows that open with the result a player
 * would choose. The checks wait for the end window first.
 */
#include "dialogs/PopMessageBox.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "tests/game/Answer.h"
#include "tests/support/Level.h"
#include "windows/level/PopGameResume.h"
#include "windows/level/PopHitPandora.h"
#include "windows/level/TZWindowLevelBegin.h"
#include "windows/level/TZWindowLevelEnd.h"
#include "windows/shop/TZWindowBuyAdditionalBubblesAndOrbs.h"

#include <gtest/gtest.h>

namespace test {
namespace {

constexpr int kLives = 3;
constexpr int kBought = 1;
// Also closes the resume window, where it refuses nothing.
constexpr int kRefused = 0;

// One blue shot straight up frees the pandora.
const Rows kEasyWin{".......11", "......7"};

// Level 1 of the main map, played by touch.
struct Attempt {
    // The level is installed before launch, so that the game finds it when it starts. The sketch
    // is captured by reference and may be a temporary, so the hook must have run by the time
    // construction ends.
    explicit Attempt(const LevelSketch& sketch)
        : game{seasoned({.lives = kLives, .fields = {{"paidUser", "1"}}},
                        {.boot = Boot::BlankScene,
                         .beforeLaunch = [&](Driver&) { installLevel(kMainMapId, sketch); }})},
          level{game, kMainMapId, sketch.levelId} {
        level.wait(0.1);
    }

    // Loads the colour first, so the outcome does not hang on which bubble was next.
    void tapStraightUp(BubbleColor color) {
        level.load(color);
        game.tap(level.worldPoint(GPConfig::kLauncherPosition + engine::Vec2{0, 250}));
    }

    // A loss costs one life, leaves the last level at 0 and starts the streak. A loss booked twice
    // would show as two lives gone or a streak of 2.
    void expectLoss(GPMessage reason) {
        game.waitFor<TZWindowLevelEnd>();
        EXPECT_EQ(level->getMessage(), reason);
        EXPECT_EQ(UserProfile::getInstance()->getLives(), kLives - 1);
        EXPECT_EQ(UserProfile::getInstance()->getLastLevel(), 0);
        EXPECT_EQ(GState::getInstance()->getPlayData()->lossStreak, 1);
    }

    // Declared before the level, which is built on it and has to be destroyed first.
    Driver game;
    Level level;
};

TEST(Attempt, IsWonAndBookedAndMayBeReplayed) {
    Attempt attempt{{.rows = kEasyWin, .shots = 4, .keyScores = "100000:200000:300000"}};
    attempt.tapStraightUp(BubbleColor::Blue);
    attempt.game.waitFor<TZWindowLevelEnd>();

    // Too few points for a key are made up to the first.
    const PlayData& result = *GState::getInstance()->getPlayData();
    EXPECT_EQ(attempt.level->getMessage(), GPMessage::Won);
    EXPECT_EQ(result.score, 100000u);
    EXPECT_EQ(result.keys, 1);
    EXPECT_EQ(result.coins, 10);
    EXPECT_EQ(UserProfile::getInstance()->getLastLevel(), 1);
    EXPECT_EQ(UserProfile::getInstance()->getLives(), kLives);

    answer<TZWindowLevelEnd>(attempt.game, TZGame::kTagReplay);
    answer<TZWindowLevelBegin>(attempt.game, 1);
    // There may be no game for a moment between the two attempts, so the pointer is tested first.
    attempt.game.waitUntil([] { return GetGameApp() && GetGameApp()->hasState(GPState::Playing); });
    // One shot was spent before, so a full count shows a new attempt.
    EXPECT_EQ(GetGameApp()->getLevelShoots(), 4);
}

TEST(Attempt, TheEndCountPaysForShotsAndTheMultiplier) {
    Attempt attempt{{.rows = kEasyWin, .shots = 4, .keyScores = "1:2:3"}};
    Level& level = attempt.level;
    level.field().setMultiplier(4, false);
    level->onApplyBuster(BusterType::LastRecount, false);
    attempt.tapStraightUp(BubbleColor::Blue);

    level.playUntil([&] { return level->hasState(GPState::Counting); });
    // Taken as the count begins, so the points of the shot itself stay out of the difference.
    const std::uint32_t before = level->getLevelScore();
    level.playUntil([&] { return level->getMessage() == GPMessage::Won; });
    // Three of four shots are left and the multiplier is 4; with LastRecount applied the gain is 2
    // * (135 + 3000) = 6270.
    EXPECT_EQ(level->getLevelScore() - before, 2u * (3 * 45 + 3 * 1000));
    EXPECT_EQ(level->getLevelKeys(), 3);
}

TEST(Attempt, IsLostWhenTheShotsRunOutAndNoMoreAreBought) {
    Attempt attempt{{.rows = {"7.1.....y"}, .shots = 1}};
    attempt.tapStraightUp(BubbleColor::Blue);
    answer<TZWindowBuyAdditionalBubblesAndOrbs>(attempt.game, kBought);
    // Stops the test here if it fails, as the loop below relies on exactly five shots.
    ASSERT_EQ(attempt.level->getLevelShoots(), 5);
    EXPECT_FALSE(attempt.level.field().getCurrentBubble()->isEmpty());

    for (int shot = 0; shot < 5; ++shot) {
        attempt.tapStraightUp(BubbleColor::Blue);
    }
    answer<TZWindowBuyAdditionalBubblesAndOrbs>(attempt.game, kRefused);
    attempt.expectLoss(GPMessage::OutOfShots);
    EXPECT_TRUE(attempt.level.rows().empty());
}

TEST(Attempt, IsLostWhenAPandoraIsHitAndNoContinueIsBought) {
    Attempt attempt{{.rows = {".......11", ".......7"}}};
    attempt.tapStraightUp(BubbleColor::Red);
    answer<PopHitPandora>(attempt.game, kBought);
    ASSERT_EQ(attempt.level->getState(), GPState::Playing);

    attempt.level.at(8, 2).makeEmpty();
    attempt.tapStraightUp(BubbleColor::Red);
    answer<PopHitPandora>(attempt.game, kRefused);
    attempt.expectLoss(GPMessage::PandoraHit);
}

TEST(Attempt, LeavingDuringTheEndCountBooksOneResult) {
    Attempt attempt{{.rows = kEasyWin}};
    attempt.tapStraightUp(BubbleColor::Blue);
    attempt.level.playUntil([&] { return attempt.level->hasState(GPState::Counting); });
    // The level is already won but still counting, and leaving turns it into a loss.
    attempt.level->showMessage(GPMessage::Left);
    // Long enough for a second result to appear, if the count went on to book one.
    attempt.game.wait(10);
    attempt.expectLoss(GPMessage::Left);
    EXPECT_EQ(attempt.game.findAll<KXDialog>().size(), 1u);
}

TEST(Attempt, LeavingWhileAMessageIsPendingChangesNothing) {
    Attempt attempt{{.rows = kEasyWin}};
    attempt.level->showMessage(GPMessage::OutOfShots);
    // The first message stands: unlike during the count, leaving no longer replaces it.
    attempt.level->showMessage(GPMessage::Left);
    attempt.game.wait(10);
    attempt.expectLoss(GPMessage::OutOfShots);
}

TEST(Attempt, StandsStillFromTheBackgroundUntilThePlayerResumes) {
    Attempt attempt{{.rows = {"7......11"}}};
    attempt.tapStraightUp(BubbleColor::Blue);
    // The shot has just been fired, so the pause catches it before it lands.
    attempt.game.enterBackground();
    attempt.game.enterForeground();
    attempt.game.wait(3);
    // Returning to the foreground alone does not set the game going again.
    EXPECT_EQ(attempt.level.rows(), Rows{"7......11"});

    answer<PopGameResume>(attempt.game, kRefused);
    attempt.level.settle();
    // Once resumed, the shot lands and clears the blue pair; empty cells at the end of a row are
    // not listed.
    EXPECT_EQ(attempt.level.rows(), Rows{"7"});
}

} // namespace
} // namespace test
