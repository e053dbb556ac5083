/*
 * Plays short scripted games on sketched levels and compares the grid and the score as the last
 * move lands. The tables give for each rule the rows before, the moves and the rows after, and
 * Hold runs them in one fixed order: preparation, moves, comparison, then the rule's own check.
 * The small functions above the tables build those moves and checks. The two tornado tests stand
 * apart because they depend on exact times or on a loaded state.
 */
#include "engine/render/SpriteFrameCache.h"
#include "game/brains/BrainBase.h"
#include "game/creatures/SpiderWeb.h"
#include "game/field/GPCursor.h"
#include "game/hud/GPMatrixView.h"
#include "game/hud/GPMultimeter.h"
#include "tests/support/Level.h"
#include "utils/Params.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using enum BubbleColor;

// Loads the colour, uses the booster, and shoots straight up. Without a colour, it only uses the booster.
struct Move {
    BubbleColor color = None;
    BusterType booster = BusterType::None;
};

using Moves = std::vector<Move>;
using Check = std::function<void(Level&)>;

// A pandora in the top row never falls, so these levels do not end.
struct Rule {
    // The tables fill these fields by position, so a new field belongs at the end. Rows show one
    // character for a cell: (e1) appears as e, and a web or a second colour does not appear. Rules
    // about such things need a check in then.
    const char* name;
    Rows before;
    Moves moves;
    // As the last move lands, before any reward is in.
    Rows after;
    // The total over all the moves, compared exactly: TheComboGrows expects 200 for its first
    // match and 260 for its second.
    std::uint32_t score = 0;
    Check then;
    // Runs before the first move, for what a sketch does not set up, such as a multiplier. Like
    // then, it may be left empty, and Hold tests it before the call because calling an empty
    // std::function throws.
    Check first;
};

// GoogleTest picks this up by overload. Without it, a failure would show the parameter as raw
// bytes.
void PrintTo(const Rule& rule, std::ostream* out) {
    *out << rule.name;
}

Move use(BusterType booster) {
    return {None, booster};
}

// For levels with a rubber bubble in the line of fire, where shots only pass the time.
Moves wasted(std::size_t count) {
    return Moves(count, {Blue});
}

// Levels here start with 20 shots, so one plain shot leaves 19. The count is captured by value
// because the check is stored in a table and runs long after this call has returned.
Check shotsLeft(int count) {
    return [=](Level& level) { EXPECT_EQ(level->getLevelShoots(), count); };
}

Check multiplierIs(int value) {
    return [=](Level& level) { EXPECT_EQ(level.field().getMultimeter()->getMultiplier(), value); };
}

Check periodsAre(int electric, int fog) {
    return [=](Level& level) {
        EXPECT_EQ(level.field().getElectricPeriod(), electric);
        EXPECT_EQ(level.field().getFogPeriod(), fog);
    };
}

// The time counts from the moment the check runs, so two in a row add up.
Check later(double seconds, Check check) {
    return [=](Level& level) {
        level.wait(seconds);
        check(level);
    };
}

Check rowsAre(Rows rows) {
    return [=](Level& level) { EXPECT_EQ(level.rows(), rows); };
}

void pandoraIsHit(Level& level) {
    EXPECT_EQ(level->getState(), GPState::PandoraHit);
}

// Compares the score and shots of this moment with those after everything has settled. Points from
// the match itself are already in and do not disturb it.
void nothingIsEarned(Level& level) {
    const std::uint32_t score = level->getLevelScore();
    const int shots = level->getLevelShoots();
    level.settle();
    EXPECT_EQ(level->getLevelScore(), score);
    EXPECT_EQ(level->getLevelShoots(), shots);
    EXPECT_EQ(level->getLevelCoins(), 0);
}

// clang-format off
const std::vector<Rule> kMatching{
    {"ThreePop", {"7......11"}, {{Blue}}, {"7"}, 200, shotsLeft(19)},
    {"TwoStay", {"7......21"}, {{Blue}}, {"7......21", ".......1"}, 0,
     [](Level& level) { EXPECT_TRUE(level.at(7, 1).hasState(StateId::Idle)); }},
    {"TheComboGrows", {"7......22", ".......11"}, {{Blue}, {Green}}, {"7"}, 200 + 260},
    {"AMissBreaksTheCombo", {"7.......1"}, {{Red}, {Red}, {Red}}, {"7.......1"}, 180},
    {"WhatIsCutOffFalls", {"7.....311", "......2.4", ".........5"}, {{Blue}}, {"7.....3", "......2"}, 200,
     [](Level& level) { EXPECT_EQ(level.field().getFlightBubbles(StateId::Falling).size(), 2u); }},
    {"AMultiplierCountsForItsOwnMatch", {"7......11"}, {{Blue}}, {"7"}, 260, multiplierIs(4),
     [](Level& level) { level.at(7, 0).setMultiplier(3); }},
    {"AFallenPandoraIsWorthAStar", {"7......11", "......7"}, {{Blue}}, {"7"}, 200,
     [](Level& level) {
         // The star pays after the landing, so the score is read once the level has settled. The
         // bound is a lower one: the match's 200 and at least 900 more.
         level.settle();
         EXPECT_GE(level->getLevelScore(), 200u + 900);
     }},
    {"AWebHoldsUntilItsSpiderIsCaught", {"7(15:0:1).....(15)(15)"}, {{Blue}}, {"71.....11"}, 200,
     [](Level& level) { EXPECT_TRUE(level.at(7, 0).hasSpiderWeb()); }},
    {"TheLastSpiderTakesTheWebAlong", {"7(15).....(15:0:1)(15)"}, {{Blue}}, {"71.....11"}, 200,
     [](Level& level) { EXPECT_FALSE(level.grid().hasSpider(5)); }},
    {"AGeneratorBreedsOnTheSixthShot", {"7(15:0:2)(25).....y"}, wasted(5), {"712.....y"}, 0,
     [](Level& level) {
         // The moves have spent five shots on the rubber bubble, and the web at column 2 has no
         // spider yet. The sixth shot, fired here, brings one.
         EXPECT_FALSE(level.at(2, 0).getSpiderWeb()->hasSpider());
         level.shoot(Blue);
         EXPECT_TRUE(level.at(2, 0).getSpiderWeb()->hasSpider(SpiderType::Little));
     }},
};

// Below a single top row, a straight shot comes to rest at (7, 1), between columns 7 and 8 of row
// 0, which is why the bubbles under test stand there. In Minus the green shot touches the '-': 20
// shots less the one fired and five more leave 14. In RadiusBombsChain the bombs at 7 and 8 take
// columns 6 and 9 with them, while 5 and 10 are out of reach.
const std::vector<Rule> kKinds{
    {"Pandora", {"1.......7"}, {{Blue}}, {"1.......7", ".......1"}, 0, pandoraIsHit},
    {"Minus", {"7......1-"}, {{Green}}, {"7......11", ".......2"}, 0, shotsLeft(14)},
    {"Rubber", {"7......1y"}, {{Blue}}, {"7......1y"}, 0, nothingIsEarned},
    {"Stones", {"7.....6118"}, {{Blue}}, {"7.....1..6"}, 200},
    {"StoneRow", {"7......11", "..8(15)...r"}, {{Green}}, {"7......11", "6681666866666666", "........2"}},
    {"Ice", {"7......(i1)(I1)"}, {{Blue}}, {"7......1i"}, 200},
    {"RadiusBombsChain", {"7....28BB34"}, {{Blue}}, {"7....2....4"}},
    {"RadiusBombSparesPandoraAndWeb", {"1......7B(15)"}, {{Green}}, {"1......7.1"}},
    {"RowBomb", {"7.1111111", "..28...q"}, {{Red}}, {"7.1111111", "...6"}, 200},
    {"RowBombHitsPandora", {"1.1111111", "..7....q"}, {{Red}}, {"1.1111111", "..7", "........4"}, 150, pandoraIsHit},
    {"LightningStrikesTheShotsColor", {"7.2.2.1.L"}, {{Green}}, {"7.....1"}},
    {"LightningBesideAMatch", {"7.1.2.L11"}, {{Blue}}, {"7...2"}, 200},
    {"BlackBombSpoilsTheFall", {"7......11", "......2", "......b", ".....b"}, {{Blue}}, {"7"}, 200, nothingIsEarned},
    {"Blot", {"7......1(s2)"}, {{Blue}}, {"7......1s", ".......s"}, 0,
     [](Level& level) {
         level->swapBubbles(true);
         EXPECT_TRUE(level.field().getCurrentBubble()->hasType(BubbleType::Stone));
         EXPECT_FALSE(level->canUseBuster(BusterType::Bomb));
     }},
    {"Germ", {"7.1.....a", "..1"}, {{Green}}, {"7.1.....a", "..a....2"}},
    {"Absorbing", {"7.2...A11"}, {{Blue}}, {"7.2...1"}, 200},
    {"DoubleLosesTheMatchedHalf", {"7......(x1:2)(x2:3)"}, {{Green}}, {"7......13"}, 200},
    {"ChaoticSparesTheShot", {"7.1.....h"}, {{Red}}, {"7.1.....h", ".......4"}, 0, {},
     [](Level& level) { level.at(2, 0).switchType(BubbleType::Simple, Red); }},
    {"GuardedGhostTakesTheShotIn", {"7......11", ".......(t2)"}, {{Blue}}, {"7"}, 200},
    {"OpenGhostIsSolid", {"7.......1", ".......(t2)"}, {{Green}}, {"7.......1", ".......t", "........2"}, 0, {},
     [](Level& level) { level.at(7, 1).switchState(StateId::Active); }},
    {"GuardedShieldGivesUpItsCell", {"7......11", ".......(S2)"}, {{Red}}, {"7......11", ".......4"}},
    {"ElectricBurnsTheFall", {"7......(e1)1", "2222222.22222222"}, {{Blue}}, {"7", "2222222"}, 200, nothingIsEarned},
    {"FogThinsWithEveryShot", {"7......(f1)1"}, {{Blue}, {Blue}}, {"7"}, 200, periodsAre(0, 2)},
    {"Wheel", {"7.12....1", "..z3"}, {{Red}}, {"7.23....1", ".1z....4"}},
    {"Tornado", {"7.1(d1-)2...y"}, wasted(1), {"7.1d2...y"}, 0, later(9, rowsAre({"7.2d1...y"}))},
    {"CountdownWaitsSixShots", {"7.1w2...y"}, wasted(6), {"7.1w2...y"}},
    {"IceBombs", {"71w2.1W6y"}, wasted(7), {"7iwi.IW6y"}},
    {"StoneBombs", {"71o2.1O6y"}, wasted(7), {"76o6.8O8y"}},
    {"CountdownReachesFurther", {"711w(15)2..y"}, wasted(13), {"7iiw1i..y"}},
    {"ClosedCountdownSleeps", {"71w1....y", ".11"}, wasted(7), {"71w1....y", ".11"}},
    {"TimerShootsByItself", {"7.c....1y"}, wasted(1), {"7.c....1y"}, 0,
     [](Level& level) {
         // The wasted shot has left 19. They are still there after four seconds, and a second
         // later one is gone though the test has not fired.
         later(4, shotsLeft(19))(level);
         later(1, shotsLeft(18))(level);
     }},
    {"ReverseTimerMirrorsTheAim", {"7.n....1y"}, wasted(1), {"7.n....1y"}, 0,
     later(2, [](Level& level) {
         // The aim is mirrored about the vertical: 180 - 60 = 120.
         level.field().onTouchControllerMoved(60);
         EXPECT_FLOAT_EQ(level.field().getCursor()->getRotation(), 120);
     })},
    {"MatchedLadybugIsGone", {"7......(l1)1"}, {{Blue}}, {"7......1"}, 200},
    {"FallenLadybugComesBack", {"7......11", "......(l2)"}, {{Blue}}, {"7"}, 200,
     later(8, [](Level& level) {
         const Bubbles ladybugs = level.grid().getBubbles(BubbleType::Ladybug, false);
         // The bubble is read by index below, so any other count has to leave the lambda here. The
         // colour shows that it comes back as the green one that fell.
         ASSERT_EQ(ladybugs.size(), 1u);
         EXPECT_EQ(ladybugs[0]->getColor(), Green);
     })},
    {"Fireflies", {"7.2.2..(m1)1.y"}, {{Blue}}, {"7.2.2.....y"}, 200, later(3, rowsAre({"7.........y"}))},
};

// An entry made by use() fires no shot. Wealth therefore brings 20 shots to 25, and the detonator
// rule has its multipliers gathered without a match.
const std::vector<Rule> kBoosters{
    {"Bomb", {"7....1286"}, {{Blue, BusterType::Bomb}}, {"7....12"}},
    {"BombBesidePandora", {"1......72"}, {{Blue, BusterType::Bomb}}, {"1......7"}, 0, pandoraIsHit},
    {"FireBall", {"7.....2345", "......2"}, {{Blue, BusterType::FireBall}}, {"7.....2.45"}, 105},
    {"SpectrumBall", {"7.....2244"}, {{Blue, BusterType::SpectrumBall}}, {"7"}, 300},
    {"SpectrumBallWithoutAMatch", {"7......24"}, {{Blue, BusterType::SpectrumBall}}, {"7......24", ".......1"}},
    {"Lightning", {"7.1.(i1)(15)..2"}, {{Blue, BusterType::Lightning}}, {"7....1..2"}, 105},
    {"Wealth", {"7.1"}, {use(BusterType::Wealth)}, {"7.1"}, 0, shotsLeft(25)},
    {"MultipliersAndDetonator", {"7.123"}, {use(BusterType::ExtraMultipliers), use(BusterType::Detonator)},
     {"7.123"}, 0, multiplierIs(1 + 2 + 3 + 4)},
    {"MultipliersProtection", {"7.1.....y"}, {{Blue, BusterType::MultipliersProtection}}, {"7.1.....y"}, 0,
     [](Level& level) {
         // The protected shot misses and the meter keeps its 5. The next miss has no protection
         // and drops it to 1.
         multiplierIs(5)(level);
         level.shoot(Blue);
         multiplierIs(1)(level);
     },
     [](Level& level) { level.field().setMultiplier(5, false); }},
    {"AlternativeColor", {"7.123...2"}, {{Blue, BusterType::AlternativeColor}}, {"7.123...2", ".......3"}, 0, {},
     [](Level& level) { level->setNextBubbleColor(Green); }},
    {"BubblesScroll", {"7.1"}, {use(BusterType::BubblesScroll)}, {"7.1"}, 0,
     [](Level&) { EXPECT_EQ(findAll<GPMatrixView>(engine::runningScene()).size(), 1u); }},
    {"RewindKeepsScoreAndBoughtShots", {"7.(15:0:1)(x2:3)..6(e1)1"},
     {{Blue}, use(BusterType::Wealth), use(BusterType::Rewind)}, {"7.1x..6e1"}, 200,
     [](Level& level) {
         // 20 less the shot, plus five bought, makes 24, and the rewind gives the shot back: 25.
         // The score of 200 stays, while the electricity set off by the match is undone and blue
         // is loaded again.
         shotsLeft(25)(level);
         periodsAre(0, 0)(level);
         EXPECT_TRUE(level.at(2, 0).getSpiderWeb()->hasSpider());
         EXPECT_TRUE(level.at(3, 0).hasColor(Green) && level.at(3, 0).hasColor(Violet));
         EXPECT_EQ(level.field().getCurrBubbleColor(), Blue);
     }},
    {"RewindGoesBackOnlyOnce", {"7.......1"}, {{Red}, {Green}, use(BusterType::Rewind), use(BusterType::Rewind)},
     {"7.......1", ".......4"}, 0, shotsLeft(19)},
    {"StopTimer", {"7.c....1y"}, {{Blue, BusterType::StopTimer}}, {"7.c....1y"}, 0, later(8, shotsLeft(19))},
    {"PandoraProtection", {"17......7"}, {{Blue, BusterType::PandoraProtection}}, {"17......7", ".......1"}, 0,
     [](Level& level) {
         EXPECT_EQ(level->getState(), GPState::Playing);
         // One shot uses the protection up for the pandora at column 1 too, which the shot never
         // touched.
         EXPECT_FALSE(level.at(1, 0).isBoosted());
     }},
    {"GhostCrushers", {"7(t1)(t2)(S3)"}, {use(BusterType::GhostCrushers)}, {"712S"}},
    {"SuperFloorKeepsElectricityOff", {"7......(e1)1"}, {{Blue, BusterType::SuperFloor}}, {"7"}, 200,
     [](Level& level) {
         periodsAre(0, 0)(level);
         EXPECT_EQ(level.field().getBusterPeriod(BusterType::SuperFloor), 5);
     }},
    {"Antielectricity", {"7......(e1)(f1)"}, {{Blue}, use(BusterType::Antielectricity)}, {"7"}, 200, periodsAre(0, 3)},
    {"Clearness", {"7......(e1)(f1)"}, {{Blue}, use(BusterType::Clearness)}, {"7"}, 200, periodsAre(3, 0)},
};
// clang-format on

class Rules : public testing::TestWithParam<Rule> {};

TEST_P(Rules, Hold) {
    const Rule& rule = GetParam();
    Driver game{seasoned()};
    Level level{game, {.rows = rule.before}};
    if (rule.first) {
        rule.first(level);
    }
    for (const auto& [color, booster] : rule.moves) {
        if (color != None) {
            level.load(color);
        }
        // The booster comes after the loading because it can change the loaded bubble: in
        // AlternativeColor blue is loaded and green is next, yet a violet 3 lands. It comes before
        // the shot, which would otherwise leave without it.
        if (booster != BusterType::None) {
            level->onApplyBuster(booster, true);
        }
        if (color != None) {
            level.shoot();
        }
    }

    // Rows and score are compared before then runs, since that check may let time pass or fire
    // again.
    EXPECT_EQ(level.rows(), rule.after);
    EXPECT_EQ(level->getLevelScore(), rule.score);
    if (rule.then) {
        rule.then(level);
    }
}

// A shot wakes the tornado, whose turn then comes one tick later, whenever the ticks had been falling before.
TEST(Tornado, TakesItsTurnOneTickAfterTheShot) {
    Driver game{seasoned()};
    for (const double before : {0.0, 0.8}) {
        Level level{game, {.rows = {"7.1(d1-)2...y"}}};
        // The waits stand for two points in the rhythm of the ticks. If the ticks simply ran on
        // from the start of the level, the head start of 0.8 seconds would shift the turn, and one
        // of the two rounds would fail. The swap must end between 2.85 and 3 seconds after the
        // shot in both.
        level.wait(before);
        level.load(Blue);
        level.field().shootBubble(Level::kStraightUp);
        // A tick, and the swap that it starts.
        level.wait(1.6 + 1.25);
        EXPECT_EQ(level.rows(), Rows{"7.1d2...y"}) << before;
        level.wait(0.15);
        EXPECT_EQ(level.rows(), Rows{"7.2d1...y"}) << before;
    }
}

// As a restored state might have it.
TEST(Tornado, TakesAnUnknownShapeForACircleButShowsTheLine) {
    Driver game{seasoned()};
    Level level{game, {.rows = {"7.1d2...y"}}};
    Bubble& tornado = level.at(3, 0);
    Params saved;
    saved.put<std::int16_t>("br_tornado_type", 7);
    tornado.getBrain()->load(saved);

    ASSERT_NE(tornado.getSecondSprite(), nullptr);
    EXPECT_EQ(tornado.getSecondSprite()->getFrame().get(),
              engine::SpriteFrameCache::getInstance().find("tornado_3.png"));
    Params resaved;
    tornado.getBrain()->save(resaved);
    // The loaded 7 is not written back. The fallback is 0, so a key that was never saved could not
    // pass for the expected 1.
    EXPECT_EQ(resaved.get<std::int16_t>("br_tornado_type", 0), 1);
}

// The rule's name becomes the last part of the test's name, as in Kinds/Rules.Hold/Rubber. It must
// be unique within its table and hold no spaces or punctuation.
const auto kByName = [](const auto& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(Matching, Rules, testing::ValuesIn(kMatching), kByName);
INSTANTIATE_TEST_SUITE_P(Kinds, Rules, testing::ValuesIn(kKinds), kByName);
INSTANTIATE_TEST_SUITE_P(Boosters, Rules, testing::ValuesIn(kBoosters), kByName);

} // namespace
} // namespace test
