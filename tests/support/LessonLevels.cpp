/*
 * Builds small levels that each put one tutorial step on the screen. A table pairs a step with its
 * grid size, its subject and the cells for it; the sketch fills the grid with colours, lays a
 * Pandora and then the subject over them, and leaves the spare rows to the level's own code.
 * Playing goes through that sketch, so a step is either on the level's opening list or brought up
 * by hand once play runs.
 */
#include "tests/support/LessonLevels.h"

#include "game/tutorial/Steps.h"

#include <fmt/format.h>

#include <algorithm>

namespace test {

using namespace lesson;

namespace {

constexpr CellTile kPandora{8, 2};
// These are left out of the opening list, so their levels start in play and the step is shown
// later.
constexpr unsigned kStepsDuringPlay[] = {kMultiplierBubble,  kLastHit,     kFirstLevelDone,
                                         kPandoraHit,        kLifeLost,    kMultiplierRaised,
                                         kMultiplierDropped, kBesideTarget};

} // namespace

// With 8 filled and 5 spare rows, row -8 is 8 + 5 - 8 = 5. A cell for the sketch must end up above
// the spare rows, because its grid holds the filled rows alone.
CellTile LessonLevel::locate(CellTile cell) const {
    return {cell.column, cell.row < 0 ? filledRows + spareRows + cell.row : cell.row};
}

LevelSketch LessonLevel::sketch() const {
    std::vector<std::vector<std::string>> grid(filledRows);
    for (int row = 0; row < filledRows; ++row) {
        for (int column = 0; column < GPMatrix::kColumns; ++column) {
            // Patches of green, violet and red, which leaves blue to the subject.
            grid[row].push_back(std::to_string(2 + (column / 2 + row / 2) % 3));
        }
    }
    // The order matters: the subject's cells come after the Pandora and may replace it, as the "7"
    // of kFirstLevelDone does on this very cell.
    grid[kPandora.row][kPandora.column] = static_cast<char>(BubbleType::Pandora);
    for (const CellTile cell : cells) {
        grid[locate(cell).row][cell.column] = subject;
    }

    LevelSketch result{.spareRows = spareRows};
    for (const auto& row : grid) {
        result.rows.push_back(fmt::to_string(fmt::join(row, "")));
    }
    // An empty list lets the level open in play, which is what the check in play() looks for.
    if (std::ranges::count(kStepsDuringPlay, step) == 0) {
        result.tutorials = std::to_string(step);
    }
    return result;
}

Level LessonLevel::play(Driver& game) const {
    Level level{game, sketch()};
    // The constructor returns in play or in a tutorial. In a tutorial the opening list has done
    // the work, and showing the step again would be one time too many.
    if (level->hasState(GPState::Playing)) {
        // The grid and the meter come to rest.
        level.wait(3);
        level->showTutorial(step);
    }
    return level;
}

const std::vector<LessonLevel>& lessonLevels() {
    static const std::vector<LessonLevel> levels{
        {kMatch, 6, "1", {{8, 4}, {7, 5}, {8, 5}}},
        {kMultiplierBubble},
        {kLastHit},
        {kFirstLevelDone, 6, "7", {kPandora}},
        {kPandoraHit},
        {kBounce, 6, ".", {{0, 5}, {1, 5}}},
        {kMultiplierRaised},
        {kMultiplierDropped},
        {kNextBubble},
        {kAboveTarget},
        {kRewards, 12},
        {kCollectRewards, 8},
        {kLifeLost},
        {kStone, 8, "6", {{4, -8}}},
        {kMinus, 7, "-", {{7, -6}}},
        {kAbsorbing, 7, "A", {{7, -7}}},
        {kIce, 8, "(i1)", {{7, -8}, {7, -9}, {8, -9}}},
        {kRadiusBomb, 7, "B", {{3, -8}}},
        {kBlackBomb, 7, "b", {{6, -8}}},
        {kGhosts, 7, "(t1)", {{5, -9}, {6, -9}, {7, -9}, {8, -9}, {9, -9}}},
        {kBlot, 7, "(s1)", {{3, -6}}},
        {kLightning, 7, "L", {{7, -8}}},
        {kTimer, 7, "c", {{3, -8}}},
        {kWeb, 8, "(1:1:0:1)", {{7, -8}, {7, -9}, {8, -9}, {7, -10}}},
        {kShields, 7, "(S1)", {{3, -7}, {3, -8}, {3, -9}}},
        {kRubber, 7, "y", {{3, -6}, {4, -6}}},
        {kGerm, 7, "a", {{2, -7}}},
        {kFirefly, 7, "(m1)", {{1, -9}}},
        {kTwoColors, 7, "(x1:4)", {{4, -7}}},
        {kSwap},
        {kCancelShot},
        {kAimAbove, 6},
        {kAimBelow, 6},
        {kGoal},
        {kWheel, 7, "z", {{5, -7}}},
        {kBesideTarget},
        {kIceBomb, 7, "w", {{3, -7}}},
        {kTornado, 7, "(d1*0)", {{3, -7}}},
        {kWelcome},
        {kLadybug, 7, "(l1)", {{1, -5}}, 4},
        {kTapToShoot, 11},
    };
    return levels;
}

// The step must have an entry in the table, since the search result is dereferenced directly.
const LessonLevel& lessonLevel(unsigned step) {
    return *std::ranges::find(lessonLevels(), step, &LessonLevel::step);
}

} // namespace test
