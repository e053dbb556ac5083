#include "backend/BackendDelegate.h"
#include "backend/storage/UserProfile.h"
#include "com/gcenter/Achivements.h"
#include "com/gcenter/GCenter.h"
#include "desktop/shell/GameCenterService.h"
#include "engine/platform/Deployment.h"
#include "tests/com/Bridges.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace testing;
using desktop::GameCenterService;

struct Player : Bridges {
    Player() { vyr::UserProfile::load("first"); }

    // What the game service was told since the last look, as "slot=percent".
    std::vector<std::string> takeReports() {
        std::vector<std::string> reports;
        for (const engine::JavaCall& call : javaCalls("submitAchievementProgress")) {
            const auto slot = std::get<std::string>(call.arguments[0])
                                  .substr(engine::deployment().achievementIdPrefix.size());
            reports.push_back(fmt::format("{}={}", slot, std::get<int>(call.arguments[1])));
        }
        clearRecords();
        return reports;
    }

    GameCenterService& service = shell().service<GameCenterService>();
};

// The last result.
bool report(Feat kind, int value = 0, int times = 1) {
    bool result = false;
    for (int time = 0; time < times; ++time) {
        result = Achivements::getInstance()->activate(kind, value, /*saveNow=*/false);
    }
    return result;
}

std::string stored(const char* key) {
    return vyr::UserProfile::getInstance()->get_Internal(key, "");
}

TEST(Achievements, EachKindFollowsItsRule) {
    const struct {
        Feat kind;
        int value;
        int times;
        const char* told;
    } kSteps[] = {
        {Feat::BigBurst, 0, 1, "17=100"},        {Feat::BigBurst, 0, 1, nullptr},
        {Feat::PandoraHit, 0, 4, nullptr},       {Feat::PandoraHit, 0, 1, "02=100"},
        {Feat::LevelPlayed, 400, 9, nullptr},    {Feat::LevelPlayed, 0, 9, nullptr},
        {Feat::LevelPlayed, 400, 1, "03=100"},   {Feat::Score100k, 99'999, 1, nullptr},
        {Feat::Score100k, 100'000, 1, "09=100"}, {Feat::Score250k, 249'999, 1, nullptr},
        {Feat::Score250k, 250'000, 1, "10=100"}, {Feat::Score500k, 499'999, 1, nullptr},
        {Feat::Score500k, 500'000, 1, "11=100"}, {Feat::Shots100, 0, 5, "13=5"},
        {Feat::Shots100, 0, 4, nullptr},         {Feat::Shots1000, 0, 50, "14=5"},
        {Feat::Shots10k, 0, 100, "15=1"},        {Feat::Shots100k, 0, 1000, "16=1"},
    };
    Player player;
    for (const auto& [kind, value, times, told] : kSteps) {
        SCOPED_TRACE(fmt::format("kind {}, value {}, {} times", static_cast<int>(kind), value, times));
        EXPECT_EQ(report(kind, value, times), told != nullptr);
        EXPECT_EQ(player.takeReports(), told ? std::vector<std::string>{told} : std::vector<std::string>{});
    }

    Achivements::getInstance()->addCounter(Feat::Shots100, 104, false);
    Achivements::getInstance()->addCounter(Feat::WinWithoutMiss, 1, false);
    EXPECT_TRUE(report(Feat::Shots100));
    EXPECT_FALSE(report(Feat::WinWithoutMiss));
    Achivements::getInstance()->resetCounter(Feat::WinWithoutMiss, false);
    EXPECT_TRUE(report(Feat::WinWithoutMiss));
    EXPECT_THAT(player.takeReports(), ElementsAre("13=100", "19=100"));
}

TEST(Achievements, ACounterSetAgainToItsValueWritesNothing) {
    Player player;
    Achivements::getInstance()->addCounter(Feat::WinWithoutMiss, 1, true);
    vyr::UserProfile::getInstance()->put_Internal("AchievementCounter", "as written");

    Achivements::getInstance()->addCounter(Feat::WinWithoutMiss, 1, true);
    EXPECT_EQ(stored("AchievementCounter"), "as written");
    Achivements::getInstance()->addCounter(Feat::WinWithoutMiss, 0, true);
    EXPECT_THAT(stored("AchievementCounter"), StartsWith("0,"));
}

TEST(Achievements, ALocationCountsItsOwnTenLevels) {
    Player player;
    std::uint16_t lastWon = 27;
    vyr::BackendDelegate::getScore.connect([&](std::uint16_t map, std::uint16_t level, vyr::Score& best) {
        if (map == 0 && level <= lastWon) {
            best = {level, 1000, static_cast<std::uint16_t>(level % 2 == 0 ? 3 : 2)};
        }
    });
    EXPECT_FALSE(report(Feat::LocationWon, 4));
    EXPECT_TRUE(report(Feat::LocationWon, 3, 2)) << "though the second time changes nothing";
    EXPECT_TRUE(report(Feat::LocationMastered, 3));
    lastWon = 400;
    EXPECT_TRUE(report(Feat::LocationWon, 3));
    EXPECT_TRUE(report(Feat::LocationMastered, 40));
    EXPECT_THAT(player.takeReports(), ElementsAre("23=70", "63=30", "23=100", "00=50"));
}

TEST(Achievements, RefusesWhatLiesOutsideTheSlots) {
    Player player;
    for (const auto& [kind, value] : std::initializer_list<std::pair<int, int>>{
             {-1, 0}, {0, 0}, {21, 0}, {101, 0}, {3, -1}, {3, 401}, {98, 0}, {98, 41}, {99, -1}, {99, 41}}) {
        EXPECT_FALSE(Achivements::getInstance()->activate(Feat{kind}, value, true)) << kind << ' ' << value;
    }
    for (const int kind : {-1, 0, 21}) {
        Achivements::getInstance()->addCounter(Feat{kind}, 1, true);
    }
    EXPECT_THAT(player.javaCalls("getAchievement"), IsEmpty());
    EXPECT_EQ(stored("AchievementCounter"), "");
}

TEST(Achievements, WritesWholeListsWhateverItRead) {
    const auto zeros = [](int count) { return fmt::format(",{}", fmt::join(std::vector(count, 0), ",")); };
    Player player;
    vyr::UserProfile::getInstance()->put_Internal("AchievementIsActive", "0,1");
    vyr::UserProfile::getInstance()->put_Internal("AchievementCounter", "x,,4" + zeros(200));
    vyr::UserProfile::getInstance()->put_Internal("AchievementLevelCounter", "-3,7");

    EXPECT_FALSE(report(Feat::TutorialFinished));
    EXPECT_TRUE(Achivements::getInstance()->activate(Feat::PandoraHit, 0, true));
    EXPECT_EQ(stored("AchievementIsActive"), "0,1,1" + zeros(98));
    EXPECT_EQ(stored("AchievementCounter"), "0,0,5" + zeros(98));
    EXPECT_EQ(stored("AchievementPreviousValue"), "0,0,100" + zeros(98));
    EXPECT_EQ(stored("AchievementLevelCounter"), "-3,7" + zeros(399));
}

TEST(Achievements, OneUsersListsNeverBecomeAnothers) {
    Player player;
    report(Feat::PandoraHit, 0, 3);
    Achivements::getInstance()->save();
    report(Feat::PandoraHit);

    vyr::UserProfile::load("second");
    Achivements::getInstance()->save();
    EXPECT_EQ(stored("AchievementCounter"), "");
    Achivements::getInstance()->activate(Feat::PandoraHit, 0, true);
    EXPECT_THAT(stored("AchievementCounter"), StartsWith("0,0,1,"));

    vyr::UserProfile::load("first");
    Achivements::getInstance()->addCounter(Feat::TutorialFinished, 9, true);
    EXPECT_THAT(stored("AchievementCounter"), StartsWith("0,9,3,"));
}

TEST(Achievements, TheGameServiceRemembersAcrossRunsAndUsers) {
    phase([] {
        Player player;
        EXPECT_TRUE(report(Feat::BigBurst));
        GCenter::getInstance()->submitAchievementProgress("partial", 41.9f);
        GCenter::getInstance()->submitLeaderboardScore(900);
        GCenter::getInstance()->submitLeaderboardScore(500);
    });
    phase([] {
        Player player;
        vyr::UserProfile::load("second");
        EXPECT_FALSE(report(Feat::BigBurst));
        EXPECT_EQ(GCenter::getInstance()->getAchievement("partial").progress, 41);
        EXPECT_THAT(player.service.scores(), ElementsAre(Pair(engine::deployment().leaderboardId, 900)));

        player.service.setAvailable(false);
        EXPECT_TRUE(report(Feat::BigBurst));
    });
}

} // namespace
} // namespace test
