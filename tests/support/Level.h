#pragma once

#include "game/TZGame.h"
#include "game/bubble/Bubble.h"
#include "game/field/GPField.h"
#include "tests/support/Player.h"

namespace test {

// The rows of a grid, as in a level's body but with '.' for an empty cell. What is left out is empty.
using Rows = std::vector<std::string>;

// A level made up for the occasion.
struct LevelSketch {
    Rows rows;
    int shots = 20;
    std::string keyScores = "1000:50000:90000";
    std::uint16_t levelId = 1;
    // Empty rows at the end, for shots to park in.
    int spareRows = 8;
    // The steps that open the level, such as "1:67".
    std::string tutorials;
};

// Makes the sketch the only level of the map. For the main map, call this before the game is launched.
void installLevel(std::uint16_t mapId, const LevelSketch& sketch);

// A player who has had the lessons that interrupt play, and whom no event distracts.
Setup seasoned(Player player = {}, Setup base = {.boot = Boot::BlankScene});

// A level in play, on the real scene:
//
//     Driver game{seasoned()};
//     Level level{game, {.rows = {"7......11"}}};
//     level.shoot(BubbleColor::Blue);
//     EXPECT_EQ(level.rows(), Rows{"7"});
//
// A shot straight up flies through column 8 of the even rows and column 7 of the odd ones.
class Level {
public:
    static constexpr float kStraightUp = 90;

    // Each returns once the level takes shots, or a tutorial has begun. The first uses a new map of its own.
    Level(Driver& game, const LevelSketch& sketch);
    Level(Driver& game, std::uint16_t mapId, std::uint16_t levelId);

    // These hold for as long as the level's scene runs.
    TZGame* operator->() const { return layer; }
    GPField& field() const { return *layer->getField(); }
    GPMatrix& grid() const { return *field().getMatrix(); }
    Bubble& at(int column, int row) const { return *grid().getBubble(column, row); }

    // A plain bubble shows as its colour's digit, and any other as its type.
    Rows rows() const;
    // Where a point of the field is in the world.
    engine::Vec2 worldPoint(engine::Vec2 fieldPoint) const { return field().convertToWorldSpace(fieldPoint); }

    // Waits for the launcher, and puts a plain bubble in it.
    void load(BubbleColor color);
    // Shoots what is in the launcher, and waits until the shot has landed or is lost.
    void shoot(float angle = kStraightUp);
    void shoot(BubbleColor color, float angle = kStraightUp);
    // Waits until nothing is in the air.
    void settle();
    void wait(double seconds) { game.step(static_cast<int>(seconds * Driver::kFramesPerSecond)); }
    // Steps frames until the condition holds; throws if it does not within a minute of play.
    void playUntil(const Driver::Condition& condition);

private:
    Driver& game;
    TZGame* layer = nullptr;
};

} // namespace test
