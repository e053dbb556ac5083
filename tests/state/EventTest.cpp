/*
 * Takes the timed events through their lives: adventures, the butterfly, chest and daily
 * challenges. Packages or settings are prepared before the Driver launches the game, then levels
 * are won or lost and the clock is moved to see what each event makes of it. Tests that span
 * launches use phases, in which progress kept by one is found by the next. A file server has to
 * outlive the launch that downloads from it, so it is declared before the Driver.
 */
#include "backend/BackendDelegate.h"
#include "state/GState.h"
#include "state/content/PackageManager.h"
#include "state/events/ButterflyChallenge.h"
#include "state/events/ChestChallenge.h"
#include "state/events/DailyChallenge.h"
#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"
#include "tests/state/Fixtures.h"
#include "utils/HashUtils.h"
#include "utils/TimeUtils.h"

namespace test {
namespace {

using Json = nlohmann::json;

constexpr int kHour = 3600;
// The usual date, a Wednesday, is 14:00 in this zone.
constexpr int kZone = 2 * kHour;
constexpr std::uint16_t kButterflyMap = 1001;

const test::Setup kInZone{.boot = Boot::BlankScene, .zoneOffset = kZone};

TEST(Adventures, TheCatalogueIsOrderedAndForgivesWrongTypes) {
    FileServer files;
    // Groups and bonuses are listed out of order, and some have wrong types. The group with a
    // number for its id and the bare 7 must be dropped, while the group whose bonuses are a string
    // stays.
    const Json catalogue = Json::parse(R"({"groups": [
        {"id": "b", "name": "2020", "bonuses": [
            {"orderId": 7, "mapId": "3", "name": "reef", "iconName": "reef.png", "begin": "2.100.0"},
            {"orderId": 2, "mapId": "4", "name": "future", "begin": "3.0.0"},
            {"orderId": 3, "mapId": "5", "name": "past", "end": "2.100.0"},
            {"orderId": "1", "mapId": 6, "name": "mistyped"}]},
        {"id": "a", "name": "2019", "bonuses": "none"},
        {"id": 9, "name": "2018"},
        7]})");
    std::vector listed{files.offer("info", "bonusinfo", {{"bonusInfo.json", catalogue.dump()}})};
    // In the expected order: the quoted "1" still comes before 2, 3 and 7.
    const std::vector<std::string> names{"mistyped", "future", "past", "reef"};
    for (const std::string& name : names) {
        listed.push_back(files.offer(name, "bonuslocation", {}));
    }
    listPackages(listed);
    Driver game{{.boot = Boot::BlankScene}};

    AdventureManager& adventures = *AdventureManager::getInstance();
    const auto nameOf = [](const auto& entry) { return entry.name; };
    ASSERT_THAT(adventures.getGroups(), ElementsAre(ResultOf(nameOf, "2019"), ResultOf(nameOf, "2020")));
    EXPECT_TRUE(std::ranges::equal(adventures.getGroups()[1].bonuses, names, {}, nameOf));
    // The path is made of the group's name, the group's id and the bonus's orderId: 2020, b and 7.
    EXPECT_THAT(adventures.getKeyIconPath("reef"), EndsWith("/info/2020/b_key_7.png"));
    // The catalogue alone is not enough, as an adventure stays empty until its own package has
    // been downloaded.
    EXPECT_TRUE(adventures.getAdventure("reef").empty());
    EXPECT_FALSE(adventures.tryDownload("info"));

    for (const std::string& name : names) {
        EXPECT_TRUE(adventures.tryDownload(name));
    }
    game.waitUntil([] { return PackageManager::getInstance()->isReady(); });
    // Only reef yields its map. The range of future opens at 3.0.0, that of past closes at
    // 2.100.0, just where reef's opens, and mistyped gives its map as a number where the others
    // have a string.
    for (const std::string& name : names) {
        EXPECT_EQ(adventures.getAdventure(name).mapId, name == "reef" ? 3 : 0) << name;
    }
}

TEST(Adventures, OnlyAFirstWinYieldsGiftsAndThePrize) {
    Driver game{returning({.lastLevel = 29})};
    UserProfile& player = *UserProfile::getInstance();
    EXPECT_FALSE(player.isAdventureEnabled());
    winLevel(0, 30, 0, 4);
    EXPECT_TRUE(player.isAdventureEnabled());

    winLevel(3, 14, 0, 2);
    EXPECT_FALSE(player.isAdventureReward(3));
    winLevel(3, 15, 0, 3);
    EXPECT_TRUE(player.isAdventureReward(3));
    // Taken back so that the repeated win below can show whether it would set the prize again.
    player.setAdventureReward(3, false);
    winLevel(3, 15, 0, 3);
    EXPECT_FALSE(player.isAdventureReward(3));
    // The first wins on map 3 gave 2 and 3. Neither the 4 on the main map nor the 3 of the
    // repeated win is added.
    EXPECT_EQ(player.getGifts(), 5);
    // Level 15 of map 3 leaves the progress on the main map alone.
    EXPECT_EQ(player.getLastLevel(), 30);
}

// A package with an event that can be started on Wednesdays and then runs for two days.
class ButterflyWeek {
public:
    // The name is a number on purpose, to show that the event falls back to a default title. The
    // map is part of the package id, so another map makes another package.
    explicit ButterflyWeek(int mapId = kButterflyMap) {
        const Json config{{"mapId", mapId}, {"name", 5}, {"duration", 48 * kHour}, {"dayOfWeek", 3}};
        listPackages(
            {files.offer("week" + std::to_string(mapId), "butterfly", {{"config.json", config.dump()}})});
    }

private:
    FileServer files;
};

ButterflyChallenge& butterfly() {
    return *ButterflyChallenge::getInstance();
}

TEST(ButterflyEvent, IsOfferedOnItsWeekdayFromLevelThirty) {
    const ButterflyWeek week;
    Driver game{returning({.lastLevel = 29}, kInZone)};
    EXPECT_FALSE(butterfly().isValid());
    winLevel(0, 30);
    EXPECT_TRUE(butterfly().isValid());
    EXPECT_EQ(butterfly().getName(), "Challenge");
    // Offered until the local day ends: from 14:00 that is 10 hours.
    EXPECT_EQ(butterfly().getExpired(), test::Setup::kUsualDate + 10 * kHour);

    game.skipTime(10h);
    EXPECT_FALSE(butterfly().isValid());
    // Ten hours led to Thursday at 0:00, and six more days lead to Wednesday at 0:00.
    game.skipTime(6 * 24h);
    EXPECT_TRUE(butterfly().isValid());
}

TEST(ButterflyEvent, RunsAcrossDaysAndRestartsUntilANewMapReplacesIt) {
    phase([] {
        const ButterflyWeek week;
        Driver game{returning({.lastLevel = 30, .coins = 0}, kInZone)};
        butterfly().start();
        for (const std::uint16_t stage : {1, 2, 3}) {
            winLevel(kButterflyMap, stage, 100);
        }
        loseLevel(kButterflyMap, 4);
        game.wait(1);
        // Three wins of 100 coins reach the backend's books, but the scores of the event's map do
        // not.
        EXPECT_EQ(game.backend().books().number(currentAccount(), server::field::kCoins), 300);
        EXPECT_THAT(game.backend().books().scores(currentAccount(), kButterflyMap), IsEmpty());
        // The skipped day counts in the next phase, which finds 24 of the 48 hours left.
        game.skipTime(24h);
    });
    phase([] {
        const ButterflyWeek week;
        Driver game{kInZone};
        EXPECT_TRUE(butterfly().isValid() && butterfly().isRunning());
        EXPECT_EQ(butterfly().getLevelId(), 2) << "a lost stage costs the one before it";
        EXPECT_NEAR(butterfly().getLeftTime(), 24 * kHour, 60);
        game.skipTime(24h);
        EXPECT_TRUE(butterfly().isExpired());

        // The clock stood 48 hours after the start, so this puts it one hour before it.
        game.skipTime(-49h);
        butterfly().refresh();
        EXPECT_FALSE(butterfly().isValid()) << "it has not begun yet";
    });
    // A package with another map makes the progress of the old one void, so the event is offered
    // afresh from level 0.
    phase([] {
        const ButterflyWeek week{kButterflyMap + 1};
        Driver game{kInZone};
        EXPECT_TRUE(butterfly().isValid() && !butterfly().isRunning());
        EXPECT_EQ(butterfly().getLevelId(), 0);
    });
}

TEST(ButterflyEvent, EndsWhenTheBackendKnowsOfItsLastStage) {
    const ButterflyWeek week;
    Driver game{returning({.lastLevel = 30})};
    butterfly().start();
    winLevel(kButterflyMap, 5);
    // Gives the win time to reach the backend before the local progress is wiped.
    game.wait(1);
    // As on another device, which has no progress of its own.
    profile::write("bf_challenge", "");
    // With no local progress the event looks open, until the backend's answer arrives and marks it
    // finished. Only the refresh after that withdraws it.
    butterfly().refresh();
    EXPECT_TRUE(butterfly().isValid());
    game.waitUntil([] { return butterfly().hasState(ChallengeState::Finished); });
    butterfly().refresh();
    EXPECT_FALSE(butterfly().isValid());
}

TEST(ButterflyEvent, IgnoresALateAnswerAboutAnotherMap) {
    const ButterflyWeek week;
    std::vector<vyr::BackendDelegate::ChallengeDone> answers;
    // Collects the callbacks without answering, so that the test decides when an answer comes.
    vyr::BackendDelegate::getChallenge.connect(
        [&](std::uint16_t, const auto& done) { answers.push_back(done); });
    Driver game{returning({.lastLevel = 30})};
    profile::write("bf_challenge", R"({"mapId":1002,"state":1})");
    butterfly().loadContext();
    // Level 5 is the last stage, so the event would finish here if the answer were taken for the
    // current map.
    answers.at(0)({{"level", "5"}}, true);
    EXPECT_TRUE(butterfly().isRunning());
}

ChestChallenge& chests() {
    return *ChestChallenge::getInstance();
}

std::vector<int> waitingChestLevels() {
    std::vector<int> levels;
    for (const ChestChallenge::Chest& chest : chests().getChests()) {
        levels.push_back(chest.level);
    }
    return levels;
}

TEST(ChestEvent, RunsThroughItsWindowAndBeginsAnewWithTheNext) {
    // The setting holds the beginning in local time and the length in hours, here from now on for
    // 48 hours.
    const std::string window = std::to_string(test::Setup::kUsualDate + kZone) + ":48";
    phase([&] {
        auto setup = kInZone;
        setup.beforeLaunch = [&](Driver& game) {
            game.backend().books().overrideSettings({{"chests_challenge", window}});
        };
        Driver game{returning({.lastLevel = 30}, setup)};
        // Chests lie 3, 8 and 14 levels beyond the last one won: from 30 that gives 33, 38 and 44.
        EXPECT_THAT(waitingChestLevels(), ElementsAre(33, 38, 44));
        EXPECT_NEAR(chests().getExpiredTime(), 48 * kHour, 60);
        chests().unlockLevel(38);
        // Each chest is stored as index, level and state, where 1 means unlocked. The hash of the
        // window ties the progress to this one event, so a new window does not inherit it.
        EXPECT_EQ(profile::read<std::string>(ChestChallenge::DATA_KEY),
                  "{0:33:0}{1:38:1}{2:44:0}|h:" + HashUtils::md5(window));
        winLevel(0, 32);
    });
    phase([&] {
        Driver game{kInZone};
        EXPECT_THAT(waitingChestLevels(), ElementsAre(44)) << "the first was passed unopened";
        chests().unlockLevel(44);
        EXPECT_TRUE(chests().isComplete());
        // Rewards come in the order of the chests: 2 for the second, 3 for the third, then 0 as
        // none is left. The first was missed and yields nothing.
        for (const int color : {2, 3, 0}) {
            EXPECT_EQ(chests().collectReward(), color);
        }
        EXPECT_TRUE(chests().isActive());
        game.skipTime(48h);
        EXPECT_FALSE(chests().isActive());

        const std::string now = std::to_string(TimeUtils::getLocalTime());
        // None of these is a running window: one that is over, one with a field too many, one
        // without a number of hours, one that begins far in the future because a digit is appended
        // to the time, and one whose hours overflow. Times 3600, that last number would wrap
        // around 64 bits to 86,384 seconds and pass for nearly a day.
        for (const std::string& noEvent :
             {window, now + ":24:1", now + ":soon", now + "0:24", now + ":5124095576030455"}) {
            profile::write(ChestChallenge::CONFIG_KEY, noEvent);
            chests().reset();
            EXPECT_FALSE(chests().isActive()) << noEvent;
        }
        profile::write(ChestChallenge::CONFIG_KEY, now + ":24");
        chests().reset();
        // The same distances as before, now counted from level 32.
        EXPECT_THAT(waitingChestLevels(), ElementsAre(35, 40, 46));
    });
}

// Fourteen levels, so that the four from 10 to 13 can be drawn.
vyr::Package offerShortMap(FileServer& files) {
    std::string levels;
    for (int level = 1; level <= 14; ++level) {
        levels += fmt::format(R"(<level level="{}"/>)", level);
    }
    // The level list and the map's range must agree, so both say 14 levels, beginning with 1.
    return files.offer(
        "short", "levels",
        {{"Data/levels.xml", "<container><levels>" + levels + "</levels></container>"},
         {"maps/info/config.xml", R"(<maps><map id="0" first_level="1" count_levels="14"/></maps>)"},
         {"maps/map0/map.xml", R"(<map id="0"/>)"}});
}

TEST(DailyEvent, OffersFourDifferentLevelsEachLocalDay) {
    const auto daily = [] { return DailyChallenge::getInstance(); };
    phase([&] {
        FileServer files;
        listPackages({offerShortMap(files)});
        Driver game{returning({.lastLevel = 29}, kInZone)};
        EXPECT_FALSE(daily()->isActive());
        winLevel(0, 30);
        daily()->reset();
        EXPECT_TRUE(daily()->isActive());
        EXPECT_NEAR(daily()->getExpiredTime(), 10 * kHour, 60);

        // Nothing has been drawn yet, so this win must not count.
        daily()->winLevel(0);
        std::vector<int> drawn;
        while (drawn.size() < 4) {
            drawn.push_back(daily()->newLevelId());
            // Level 9 is not the one drawn, so winning it brings the event no further. The drawn
            // level is won only after the check, so the fourth round also still finds the event
            // incomplete.
            daily()->winLevel(9);
            EXPECT_FALSE(daily()->isComplete());
            daily()->winLevel(drawn.back());
        }
        EXPECT_THAT(drawn, UnorderedElementsAre(10, 11, 12, 13));
    });
    phase([&] {
        FileServer files;
        listPackages({offerShortMap(files)});
        Driver game{kInZone};
        EXPECT_TRUE(daily()->isActive() && daily()->isComplete());
        // One second past local midnight, as the phase begins at 14:00.
        game.skipTime(10h + 1s);
        EXPECT_FALSE(daily()->isActive());
        // Renewal takes two resets: the first after the day's end leaves the event inactive, and
        // the second opens the new day with nothing won.
        daily()->reset();
        EXPECT_FALSE(daily()->isActive());
        daily()->reset();
        EXPECT_TRUE(daily()->isActive() && !daily()->isComplete());
    });
}

} // namespace
} // namespace test
