#include "backend/BackendDelegate.h"
#include "desktop/shell/AlarmService.h"
#include "engine/platform/Clock.h"
#include "state/GState.h"
#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"
#include "tests/state/Fixtures.h"

namespace test {
namespace {

UserProfile& player() {
    return *UserProfile::getInstance();
}

// The lives and the seconds to the next one, after a jump of the date.
std::pair<int, int> livesAfter(Driver& game, std::chrono::seconds span) {
    game.skipTime(span);
    player().updateLife(0);
    return {player().getLives(), player().getNextLifeTime()};
}

TEST(Profile, BalancesStopAtBothEndsWhileTheServerHearsTheWholeChange) {
    Driver game{returning({.coins = 40, .crystals = 7})};
    std::vector<std::pair<int, int>> told;
    vyr::BackendDelegate::patchUserCurrency.connect(
        [&](int coins, int crystals, bool) { told.emplace_back(coins, crystals); });
    const Counter changes{UserProfile::sigUpdateCurrency};

    player().remCurrency(100, 2, true);
    EXPECT_EQ(player().getCoins(), 0);
    EXPECT_EQ(changes.count, 1);
    player().addMoney(INT_MAX, false);
    EXPECT_EQ(player().getMoney(), INT_MAX);
    EXPECT_THAT(told, ElementsAre(Pair(-100, -2)));
}

TEST(Profile, GiftsStayBetweenNoneAndTwentyOnBothSides) {
    Driver game{returning({.fields = {{"sublocationGifts", "18"}}})};
    const auto giftsOnBothSides = [&] {
        game.wait(0.5);
        return std::pair{player().getGifts(),
                         game.backend().books().number(currentAccount(), "sublocationGifts")};
    };
    player().addGifts(5, true);
    EXPECT_THAT(giftsOnBothSides(), Pair(20, 20));
    player().remGifts(17, true);
    player().remGifts(5, true);
    EXPECT_THAT(giftsOnBothSides(), Pair(0, 0));
}

TEST(Profile, KeysFollowTheOpenLocations) {
    Driver game{returning({.lastLevel = 4, .keysPerLevel = 2})};
    EXPECT_EQ(player().getKeysPresent(0), 8);
    for (const auto& [locations, required] :
         {std::pair{1, 0}, {2, 15}, {3, 50}, {4, 35}, {5, 75}, {6, 140}}) {
        player().setUnlocks(locations);
        EXPECT_EQ(player().getKeysRequired(0), required);
        EXPECT_EQ(player().getKeysMaximum(0), locations * 30);
    }
    EXPECT_EQ(player().getKeysRequired(7), 30);
    EXPECT_EQ(player().getKeysMaximum(1005), 45);
}

TEST(Lives, ComeBackEveryHalfHourAndKeepTheRestOfThePeriod) {
    phase([] {
        Driver game{returning({.lives = 1})};
        EXPECT_THAT(livesAfter(game, 0s), Pair(1, 1800));
        EXPECT_THAT(livesAfter(game, 1799s), Pair(1, 1));
        EXPECT_THAT(livesAfter(game, 201s), Pair(2, 1600));
        game.skipTime(1h);
    });
    phase([] {
        Driver game{{.boot = Boot::BlankScene}};
        EXPECT_THAT(livesAfter(game, 0s), Pair(4, AllOf(Gt(1500), Le(1600))));
        EXPECT_THAT(livesAfter(game, 10h), Pair(5, 0));
        // The time spent with full lives is not credit for the next loss.
        livesAfter(game, 10h);
        loseLevel(0, 1);
        EXPECT_THAT(livesAfter(game, 0s), Pair(4, 1800));
    });
}

TEST(Lives, NeitherALongAbsenceNorADateSetBackTakesAnyAway) {
    Driver game{returning({.lives = 2})};
    livesAfter(game, 0s);
    EXPECT_EQ(livesAfter(game, -5h).first, 2);
    EXPECT_THAT(livesAfter(game, 5h), Pair(2, 1800));
    // As a 16-bit number, this many periods are -1.
    EXPECT_THAT(livesAfter(game, 65535 * 1800s), Pair(5, 0));

    player().setLives(2);
    profile::write("local_timeact", INT64_MAX);
    EXPECT_THAT(livesAfter(game, 0s), Pair(2, 1800)) << "a stored moment that is no date restarts the clock";
}

TEST(Lives, AnAttemptHoldsOneWhichOnlyAWinGivesBack) {
    phase([] {
        Driver game{returning({.lives = 3})};
        winLevel(0, 1);
        winLevel(0, 0);
        loseLevel(0, 2);
        EXPECT_EQ(player().getLives(), 2);
        GState::getInstance()->startLevel(0, 2);
        EXPECT_EQ(player().getLives(), 2);
    });
    phase([] {
        Driver game{{.boot = Boot::BlankScene}};
        auto& reminders = game.shell().service<desktop::AlarmService>();
        EXPECT_EQ(player().getLives(), 1) << "quitting in a level costs its life";
        winLevel(0, 0);
        EXPECT_EQ(profile::read<int>("local_lives"), 1);
        EXPECT_FALSE(reminders.alarms().contains("reminderLife"));

        loseLevel(0, 2);
        EXPECT_TRUE(GState::needToBuyLives());
        EXPECT_EQ(reminders.alarms()["reminderLife"].delaySeconds, 9000);
    });
}

TEST(Lives, UnlimitedTimeAddsUpAndSparesTheLifeOfALoss) {
    Driver game{returning({.lives = 0})};
    player().addUnlimitedLivesTime(600);
    game.skipTime(100s);
    player().addUnlimitedLivesTime(600);
    EXPECT_EQ(player().getImmortalityTime(), 1100);
    EXPECT_FALSE(GState::needToBuyLives());
    loseLevel(0, 1);
    EXPECT_EQ(player().getLives(), 1);

    game.skipTime(1200s);
    EXPECT_EQ(player().getImmortalityTime(), 0);
    loseLevel(0, 1);
    EXPECT_EQ(player().getLives(), 0);
}

TEST(Lives, TheServerGrantsUnlimitedLivesAsAWindowOrAnEnd) {
    Driver game{{.boot = Boot::BlankScene}};
    game.setDate(150);
    const std::pair<const char*, int> cases[] = {
        {"100-200", 50}, {"100--200", 50}, {"-200", 50}, {"150-200", 0}, {"100-140", 0},
        {"100-", 0},     {"1-200-300", 0}, {"300", 150}, {"soon", 0},    {"", 0}};
    for (const auto& [text, seconds] : cases) {
        profile::write("immortality_end_time", text);
        EXPECT_EQ(player().getImmortalityTime(), seconds) << text;
    }
}

} // namespace
} // namespace test
