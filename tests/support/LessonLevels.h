#pragma once

#include "tests/support/Level.h"

namespace test {

// A small level that holds what one tutorial step talks about.
struct LessonLevel {
    unsigned step = 0;
    int filledRows = 7;
    // What the step is about, as in a level's body, and the cells that hold it. A negative row counts from
    // the end of the grid.
    std::string subject;
    std::vector<CellTile> cells;
    int spareRows = 5;

    CellTile locate(CellTile cell) const;
    LevelSketch sketch() const;
    // Starts the level and brings the step up, by the level's own list if it is a step for that.
    Level play(Driver& game) const;
};

// One for each step that has a script.
const std::vector<LessonLevel>& lessonLevels();
const LessonLevel& lessonLevel(unsigned step);

} // namespace test
