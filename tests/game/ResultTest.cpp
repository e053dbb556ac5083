// Where the end of an attempt leads: to offers, to the windows of events, to the next level or to the map.
#include "map/ButterflyMap.h"
#include "map/MainMap.h"
#include "state/GState.h"
#include "state/events/ButterflyChallenge.h"
#include "state/events/ChestChallenge.h"
#include "state/events/DailyChallenge.h"
#include "state/player/UserProfile.h"
#include "tests/game/Answer.h"
#include "tests/support/Events.h"
#include "tests/support/Level.h"
#include "windows/account/PopConnect.h"
#include "windows/events/PopButterflyBegin.h"
#include "windows/events/PopButterflyLose.h"
#include "windows/events/PopButterflyReward.h"
#include "windows/events/PopButterflyWon.h"
#include "windows/events/PopChestChallengeReward.h"
#include "windows/events/PopDailyChallengeReward.h"
#include "windows/events/PopDailyChallengeSlot.h"
#include "windows/level/TZWindowLevelBegin.h"
#include "windows/level/TZWindowLevelEnd.h"
#include "windows/offers/TZWindow4LifeLost.h"
#include "windows/offers/TZWindowBuyOrbAndBonusLives.h"

#include <gtest/gtest.h>

namespace test {
namespace {

constexpr int kPlay = 1;
constexpr int kDismissed = 0;

// The events are on for this one.
Setup veteran(Setup base = {.boot = Boot::BlankScene}) {
    return returning({.lastLevel = 40, .fields = {{"HelpIsShowLostLife", "1"}}}, std::move(base));
}

std::uint16_t& lossStreak() {
    return GState::getInstance()->getPlayData()->lossStreak;
}

void endLevel(Driver& game, std::uint16_t levelId, GPMessage message, std::uint16_t mapId = kMainMapId) {
    Level {
        game, mapId, levelId
        } -> showMessage(message);
}

// Ends the attempt that a window has just asked for, and gives its level.
std::uint16_t endComingLevel(Driver& game, GPMessage message) {
    game.waitUntil([&] { return game.find<TZGame>() && GetGameApp()->getMessage() == GPMessage::None; });
    GetGameApp()->showMessage(message);
    return GetGameApp()->getLevelId();
}

TEST(Result, TheFirstLevelLeadsStraightToTheMap) {
    Driver game{seasoned({.lives = 3})};
    endLevel(game, 0, GPMessage::Won);
    game.waitFor<MainMap>();
    EXPECT_EQ(GetGameApp(), nullptr);
    EXPECT_EQ(GState::getInstance()->getSelectedLevel(), 1);
    EXPECT_EQ(UserProfile::getInstance()->getLives(), 3);
}

TEST(Result, NextProposesTheNextLevelUnlessItsLocationIsLocked) {
    Driver game{seasoned({.lastLevel = 38, .unlockedLocations = 4})};
    endLevel(game, 39, GPMessage::Won);
    answer<TZWindowLevelEnd>(game, TZGame::kTagNext);
    answer<TZWindowLevelBegin>(game, kPlay);
    EXPECT_EQ(endComingLevel(game, GPMessage::Won), 40);
    answer<TZWindowLevelEnd>(game, TZGame::kTagNext);
    game.waitFor<MainMap>();
}

TEST(Result, AThirdLossInARowBringsAnOfferBeforeTheEndWindow) {
    Driver game{seasoned({.lastLevel = 40})};
    lossStreak() = 2;
    endLevel(game, 40, GPMessage::Left);
    answer<TZWindow4LifeLost>(game, kDismissed);
    game.waitFor<TZWindowLevelEnd>();
    EXPECT_EQ(lossStreak(), 0);
}

template <typename Offer>
void expectOfferAtLastLife(bool signedIn) {
    Driver game{seasoned({.lastLevel = 40, .lives = 1, .signedIn = signedIn})};
    lossStreak() = 2;
    endLevel(game, 40, GPMessage::OutOfShots);
    answer<Offer>(game, kDismissed);
    game.waitFor<TZWindowLevelEnd>();
    EXPECT_EQ(lossStreak(), 0);
}

TEST(Result, TheLastLifeInvitesAGuestToSignIn) {
    expectOfferAtLastLife<PopConnect>(false);
}

TEST(Result, TheLastLifeBringsAnOfferOfLivesToOthers) {
    expectOfferAtLastLife<TZWindowBuyOrbAndBonusLives>(true);
}

TEST(Result, TheDailyChallengeGoesFromDrawToDrawAndEndsInItsPrize) {
    Driver game{veteran()};
    DailyChallenge& daily = *DailyChallenge::getInstance();
    daily.winLevel(daily.newLevelId());
    daily.winLevel(daily.newLevelId());

    endLevel(game, daily.newLevelId(), GPMessage::Left);
    game.waitFor<MainMap>();
    EXPECT_EQ(daily.getLevelsPassedCount(), 2u);

    endLevel(game, daily.getLevelId(), GPMessage::Won);
    game.waitFor<PopDailyChallengeSlot>();
    game.waitUntil([&] { return daily.getLevelId() != 0; });
    answer<PopDailyChallengeSlot>(game, daily.getLevelId());
    EXPECT_EQ(endComingLevel(game, GPMessage::Won), daily.getLevelId());
    answer<PopDailyChallengeReward>(game, kDismissed);
    game.waitFor<MainMap>();
    EXPECT_TRUE(daily.isComplete());
}

TEST(Result, TheWinBeforeAChestOpensItAndLeadsOnToItsLevel) {
    Driver game{veteran()};
    const std::uint16_t chestLevel = ChestChallenge::getInstance()->getChests().at(0).level;
    endLevel(game, chestLevel - 1, GPMessage::Won);
    game.waitFor<PopChestChallengeReward>();
    game.wait(1);
    game.tapText("Open");
    game.wait(3);
    game.tapText("Claim");
    game.waitFor<TZWindowLevelBegin>();
    EXPECT_EQ(GState::getInstance()->getSelectedLevel(), chestLevel);
}

TEST(Result, ButterflyStagesPayFixedCoinsAndALossGoesOneBack) {
    Driver game{veteran({.boot = Boot::BlankScene, .date = kButterflyDay})};
    ButterflyChallenge& event = *ButterflyChallenge::getInstance();
    event.start();
    event.setLevelId(4);
    // The event's map brings its levels in.
    ButterflyMap::create()->open();
    game.wait(1);

    endLevel(game, 5, GPMessage::Left, event.getMapId());
    answer<PopButterflyLose>(game, kPlay);
    answer<PopButterflyBegin>(game, kPlay);
    const auto coins = UserProfile::getInstance()->getCoins();
    EXPECT_EQ(endComingLevel(game, GPMessage::Won), 4);
    answer<PopButterflyWon>(game, kPlay);
    EXPECT_EQ(UserProfile::getInstance()->getCoins(), coins + 1000);

    answer<PopButterflyBegin>(game, kPlay);
    EXPECT_EQ(endComingLevel(game, GPMessage::Won), 5);
    answer<PopButterflyReward>(game, kDismissed);
    game.waitFor<MainMap>();
}

} // namespace
} // namespace test
