/*
 * Stages the playing field from text sketches and leaves it at chosen moments of a shot, a match
 * or a booster. Each function goes through start, which seeds the dice, builds the level and lets
 * it settle for a second, then acts on the level and waits. The final wait decides what is seen,
 * so changing a duration changes the subject of the picture.
 */
#include "game/Dice.h"
#include "tests/support/Level.h"
#include "tools/gallery/Gallery.h"

namespace {

using test::Driver;
using test::Level;

// A group in parentheses describes one cell. Counted that way, each of the five rows has sixteen
// cells.
const test::LevelSketch kEveryKind{.rows = {
                                       "1122334455112233",
                                       "-68ABLOWabchnoq1",
                                       "rwyz(d1*)(d1x)(d1-)7(x1:4)(x2:5)1(41)(41:0:1)(51)23",
                                       "(I1)(i2)(S3)(e4)(f5)(l1)(m2)(s3)(t4)27(31)(21:0:2)(71)45",
                                       "5544332211554433",
                                   }};

// A blue shot straight up bursts the blue arch, and all that hangs from it falls.
const test::LevelSketch kArch{.rows = {
                                  "7442211111122447",
                                  "442211111112244",
                                  "33..15111151..33",
                                  "3..55441445...3",
                                  "...2574..4752",
                                  "...223...322",
                              }};

Level start(Driver& game, const test::LevelSketch& sketch) {
    // The seed must come before the level is built, because building it may already roll the dice.
    dice::seed(1);
    Level level{game, sketch};
    level.wait(1);
    return level;
}

void showEveryKind(Driver& game) {
    Level level = start(game, kEveryKind);
    for (const Multiplier multiplier : {Multiplier{2}, Multiplier{3}, Multiplier{4}}) {
        // Arguments are column and row, both from zero. Multipliers 2, 3 and 4 land in columns 4,
        // 6 and 8 of the last row, on plain bubbles.
        level.at(2 * multiplier, 4).setMultiplier(multiplier);
    }
    // Column 7 of row 2 is the plain 7 that follows the three d groups.
    level.at(7, 2).setBuster(BusterType::PandoraProtection);
    // The press is not released here, so the field is seen with the pointer held down.
    game.press(level.worldPoint({590, 290}));
    level.wait(0.9);
}

void showShot(Driver& game) {
    Level level = start(game, kArch);
    level->onApplyBuster(BusterType::FireBall, false);
    level.field().shootBubble(70);
    // Short enough to leave the shot in flight.
    level.wait(0.15);
}

// The same seed, sketch and shot serve three screens, which differ just in time: 0.08 seconds for
// the burst, 0.55 for the fall and 2.2 for the rewards.
std::function<void(Driver&)> showAfterMatch(double seconds) {
    return [seconds](Driver& game) {
        Level level = start(game, kArch);
        level.shoot(BubbleColor::Blue);
        level.wait(seconds);
    };
}

void showWeather(Driver& game) {
    Level level = start(game, {.rows = {"7222444553335557", "442255(e1)(f1)1334422", ".4.........4",
                                        ".2.........5", ".c.........W"}});
    level.shoot(BubbleColor::Blue);
    level.wait(1.9);
}

void showBooster(Driver& game) {
    Level level = start(game, kArch);
    level->onApplyBuster(BusterType::SuperFloor, true);
    level.wait(0.7);
}

const gallery::Screens screens{
    {"field-every-kind", showEveryKind, test::seasoned({.lastLevel = 40})},
    {"field-shot", showShot, test::seasoned()},
    {"field-burst", showAfterMatch(0.08), test::seasoned()},
    {"field-fall", showAfterMatch(0.55), test::seasoned()},
    {"field-rewards", showAfterMatch(2.2), test::seasoned()},
    {"field-fog-and-timer", showWeather, test::seasoned()},
    {"field-booster", showBooster, test::seasoned()},
};

} // namespace
