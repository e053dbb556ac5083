// Where the end of an attempt leads: to offers, to the windows of events, to the next level or to the map.
#include "backend/BackendDelegate.h"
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
#include "windows/level/TZWindowLevelFriendItem.h"
#include "windows/level/TZWindowLevelFriends.h"
#include "windows/offers/TZWindow4LifeLost.h"
#include "windows/offers/TZWindowBuyOrbAndBonusLives.h"

#include <gmock/gmock.h>

namespace test {
namespace {

constexpr int kPlay = 1;
constexpr int kDismissed = 0;

// The events are on for this one.
Setup veteran(Setup base = {.boot = Boot::BlankScene}) {
    // A base that a test passes in replaces the whole default, so a test that sets a date has to
    // name the blank scene again.
    return returning({.lastLevel = 40, .fields = {{"HelpIsShowLostLife", "1"}}}, std::move(base));
}

std::uint16_t& lossStreak() {
    return GState::getInstance()->getPlayData()->lossStreak;
}

void endLevel(Driver& game, std::uint16_t levelId, GPMessage message, std::uint16_t mapId = kMainMapId) {
    // The Level is a temporary and ends with this statement. The windows and scenes that follow
    // are therefore looked for through the game, not through the level.
    Level {
        game, mapId, levelId
        } -> showMessage(message);
}

// Ends the attempt that a window has just asked for, and gives its level.
std::uint16_t endComingLevel(Driver& game, GPMessage message) {
    // An attempt that has ended still bears its message, so waiting for None picks the new one.
    // The search for TZGame comes first because GetGameApp() gives null while there is no game.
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
    // With four locations open, Next leads from 39 to the begin window of 40. After 40 the same
    // answer leads to the map, as level 41 lies in a location that is still locked.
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
    // Two losses are on record, so leaving level 40 makes the third. The streak is back at 0 once
    // the offer has been dismissed, and counting starts afresh.
    lossStreak() = 2;
    endLevel(game, 40, GPMessage::Left);
    answer<TZWindow4LifeLost>(game, kDismissed);
    game.waitFor<TZWindowLevelEnd>();
    EXPECT_EQ(lossStreak(), 0);
}

template <typename Offer>
void expectOfferAtLastLife(bool signedIn) {
    Driver game{seasoned({.lastLevel = 40, .lives = 1, .signedIn = signedIn})};
    // The streak is set to 2 here as well, so this loss is both the third in a row and the one
    // that takes the last life. The offer for the last life is the one that comes, the end window
    // follows it directly, and the streak is cleared all the same.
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
    // These two wins are entered without playing. The loss that follows leaves the count at 2, and
    // the challenge can still be won from there: two more wins complete it.
    daily.winLevel(daily.newLevelId());
    daily.winLevel(daily.newLevelId());

    endLevel(game, daily.newLevelId(), GPMessage::Left);
    game.waitFor<MainMap>();
    EXPECT_EQ(daily.getLevelsPassedCount(), 2u);

    endLevel(game, daily.getLevelId(), GPMessage::Won);
    game.waitFor<PopDailyChallengeSlot>();
    // The id is 0 until the slot has drawn a level. An answer given earlier would pass that 0 on,
    // which is the same value as kDismissed.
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
    // The chest belongs to the level after the one won here. Opening and claiming it leads to that
    // level's begin window, with the level already selected.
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

    // Losing stage 5 sends the player back to 4. Winning 4 leads to 5 again, and winning that
    // brings the reward and then the map.
    endLevel(game, 5, GPMessage::Left, event.getMapId());
    answer<PopButterflyLose>(game, kPlay);
    answer<PopButterflyBegin>(game, kPlay);
    // Read after the loss and before the win, so that the difference below is the pay for stage 4
    // alone.
    const auto coins = UserProfile::getInstance()->getCoins();
    EXPECT_EQ(endComingLevel(game, GPMessage::Won), 4);
    answer<PopButterflyWon>(game, kPlay);
    EXPECT_EQ(UserProfile::getInstance()->getCoins(), coins + 1000);

    answer<PopButterflyBegin>(game, kPlay);
    EXPECT_EQ(endComingLevel(game, GPMessage::Won), 5);
    answer<PopButterflyReward>(game, kDismissed);
    game.waitFor<MainMap>();
}

// A place on a level's board of friends, and who stands there.
struct Standing {
    std::uint16_t place = 0;
    std::string name;
    std::uint32_t score = 0;

    bool operator==(const Standing&) const = default;
    friend void PrintTo(const Standing& standing, std::ostream* out) {
        *out << standing.place << " " << standing.name << " " << standing.score;
    }
};

// The board of the window on top, once it has slid out.
std::vector<Standing> boardOn(Driver& game) {
    // The board is looked up anew on each try, and it counts as ready when it is enabled. Reading
    // the rows before that could catch it on its way in.
    game.waitUntil([&] {
        const auto* board = game.find<TZWindowLevelFriends>();
        return board && board->isEnabled();
    });
    std::vector<Standing> standings;
    for (const TZWindowLevelFriendItem* row :
         findAll<TZWindowLevelFriendItem>(game.find<TZWindowLevelFriends>())) {
        // The values are copied because the rows belong to a window that the test closes before it
        // compares.
        standings.push_back({row->getData().place, row->getData().name, row->getData().score});
    }
    return standings;
}

// A board of five that the player enters anew keeps five: its last line gives way, even to a lower score.
TEST(Result, AWinOnAFullBoardTakesTheLastLine) {
    Driver game{seasoned({.lastLevel = 10, .signedIn = true})};
    // The friends arrive some time after the start. Each try asks again with an empty list, which
    // the handler fills through the reference.
    game.waitUntil([] {
        std::vector<vyr::FriendProfile> friends;
        vyr::BackendDelegate::getFriends.emit(friends);
        return friends.size() == 6;
    });
    const std::string me = UserProfile::getInstance()->getName();
    // Five of the demo friends have played these levels, and the player has not.
    const struct {
        std::uint16_t level;
        // Who the player's score is just below, counted from the top of the board.
        std::size_t below;
    } cases[] = {{11, 5}, {12, 2}};
    for (const auto& [level, below] : cases) {
        SCOPED_TRACE(level);
        game.showScene();
        TZWindowLevelBegin::create(level)->open();
        const std::vector<Standing> before = boardOn(game);
        // The lines below index up to the fifth standing and cut off the last one, so a shorter
        // board has to stop the test here.
        ASSERT_THAT(before, ::testing::SizeIs(5));
        answer<TZWindowLevelBegin>(game, kDismissed);

        const std::uint32_t points = before[below - 1].score - 10;
        std::vector<Standing> after(before.begin(), before.end() - 1);
        // For level 11 the score is 10 under the fifth, but the fifth line is already cut, so
        // min(5, 4) puts the player at index 4, in fifth place. For level 12 it is 10 under the
        // second: the player goes to index 2, and the old third and fourth move down one. Places
        // are numbered again afterwards.
        after.insert(after.begin() + static_cast<std::ptrdiff_t>(std::min(below, after.size())),
                     {0, me, points});
        for (std::size_t place = 0; place < after.size(); ++place) {
            after[place].place = static_cast<std::uint16_t>(place + 1);
        }

        Level attempt{game, kMainMapId, level};
        attempt->addLevelScore(static_cast<int>(points));
        attempt->showMessage(GPMessage::Won);
        game.waitFor<TZWindowLevelEnd>();
        EXPECT_EQ(boardOn(game), after) << "at the end";
        // As when the player replays the level.
        TZWindowLevelBegin::create(level)->open();
        EXPECT_EQ(boardOn(game), after) << "at the beginning";
    }
}

} // namespace
} // namespace test
