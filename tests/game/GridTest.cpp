/*
 * Checks how a level's text becomes cells, which cells lie in a shape around a tile, and how the
 * grid saves itself, scrolls and takes in shots. The tests that need a field make a Driver first
 * and build a Level on it from sketched rows, so the Level is gone before the Driver. Columns and
 * rows count from 0 at the top left. tilesOf and fieldsOf turn the grid's objects into plain
 * values that EXPECT_EQ can compare.
 */
#include "engine/render/Sprite.h"
#include "game/bubble/BubbleUtils.h"
#include "game/field/GPMatrixContext.h"
#include "state/player/UserProfile.h"
#include "tests/support/Level.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;
using Tiles = std::vector<std::pair<int, int>>;

// Everything that a record of the snapshot holds.
auto fieldsOf(const BubbleContext& record) {
    const SpiderWebContext& web = record.web;
    return std::tuple{record.type, record.color,   record.buster,   record.multiplier, web.noWeb,   web.webId,
                      web.counter, web.spiderType, web.spiderColor, record.state,      record.brain};
}

Tiles tilesOf(const Bubbles& bubbles) {
    Tiles tiles;
    for (const Bubble* bubble : bubbles) {
        // The order of the bubbles is kept, so the shape tests pin the order in which the grid
        // lists its cells as well as the cells themselves.
        const auto [column, row] = GPMatrix::getInstance()->tileOf(bubble);
        tiles.emplace_back(column, row);
    }
    return tiles;
}

CellData cell(char code, std::vector<std::int16_t> parameters = {}) {
    return {.code = code, .parameters = std::move(parameters)};
}

TEST(LevelBody, IsReadCellByCell) {
    // A number wraps to 16 bits, so 65537 becomes 1, and the colon after it adds no parameter. A
    // '*' among the parameters is kept as its character code. What follows an opening bracket is
    // the cell's code even when it is a closing bracket, and a group without an end is dropped
    // while the cells before it stay.
    const std::pair<const char*, std::vector<CellData>> cases[]{
        {"", {}},
        {"13(x1:2)", {cell('1'), cell('3'), cell('x', {1, 2})}},
        {"(d2*1)(a10)", {cell('d', {2, '*', 1}), cell('a', {10})}},
        {"(a65537:)", {cell('a', {1})}},
        {"()1)", {cell(')', {1})}},
        {"1(x1:", {cell('1')}},
        {"1(", {cell('1')}},
    };
    for (const auto& [text, cells] : cases) {
        EXPECT_EQ(GPCore::parseBody(text), cells) << text;
    }
}

TEST(Grid, KnowsTheShapesAroundACell) {
    Driver game{seasoned()};
    const Level level{game, {.rows = {"71", "1"}}};
    const GPMatrix& grid = level.grid();

    EXPECT_EQ(tilesOf(grid.getNeighbours(0, 0)), (Tiles{{1, 0}, {0, 1}}));
    // Odd rows lie half a cell to the right. From the even row 2, column 4 therefore touches
    // columns 3 and 4 in the rows above and below, while from an odd row it would touch 4 and 5.
    // Cells past the edge are left out, and so is the centre: radius 3 gives 6 + 12 + 18 = 36.
    EXPECT_EQ(tilesOf(grid.getNeighboursCircle(4, 2, 1)),
              (Tiles{{3, 1}, {4, 1}, {3, 2}, {5, 2}, {3, 3}, {4, 3}}));
    EXPECT_EQ(tilesOf(grid.getNeighboursCircle(15, 1, 1)), (Tiles{{15, 0}, {14, 1}, {15, 2}}));
    EXPECT_EQ(grid.getNeighboursCircle(7, 4, 3).size(), 36u);
    EXPECT_EQ(tilesOf(grid.getNeighboursLine(1, 3, 2)), (Tiles{{0, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(tilesOf(grid.getNeighboursCross(4, 1, 2)),
              (Tiles{{4, 0}, {5, 0}, {4, 2}, {5, 2}, {3, 3}, {5, 3}}));
    EXPECT_EQ(
        tilesOf(grid.getNeighboursWheel(4, 2, 2)),
        (Tiles{
            {3, 0}, {4, 0}, {5, 0}, {5, 1}, {6, 2}, {5, 3}, {5, 4}, {4, 4}, {3, 4}, {2, 3}, {2, 2}, {2, 1}}));
    EXPECT_EQ(std::ssize(grid.getNeighboursRow(0, 0)), grid.getTilesHeight());
    EXPECT_TRUE(grid.getNeighboursCircle(4, 2, -1).empty());
    // The corner has two neighbours, and both are full, so the edge of the grid does not count as
    // an opening. Cell (1, 0) still has (2, 0) and (1, 1) empty.
    EXPECT_TRUE(grid.isClosed(0, 0));
    EXPECT_FALSE(grid.isClosed(1, 0));
}

TEST(Grid, SettlesWhatTheBodyLeavesOpen) {
    Driver game{seasoned()};
    const Level level{game, {.rows = {"73*?(x5)(x0:0)i(d2)"}}};
    // The '*' and the single-parameter (x5) both end as a plain 3, the one plain colour that the
    // body spells out, and the '?' ends empty. The x and the i keep their kinds and take violet,
    // which is 3 too.
    EXPECT_THAT(level.rows(), ElementsAre("733.3xid"));
    EXPECT_EQ(level.at(5, 0).getColor(), BubbleColor::Violet);
    EXPECT_EQ(level.at(6, 0).getColor(), BubbleColor::Violet);
}

TEST(Grid, ABrokenLevelGivesNoSceneAndHoldsNoLife) {
    Driver game{seasoned({.lives = 3})};
    installLevel(1, {.rows = {"71g"}});
    installLevel(2, {.rows = {"766"}});
    installLevel(3, {.rows = {"71("}});
    for (const auto& [mapId, levelId] : Tiles{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {4, 1}}) {
        EXPECT_EQ(TZGame::scene(mapId, levelId), nullptr) << mapId;
        game.step();
        EXPECT_EQ(GetGameApp(), nullptr);
    }
    EXPECT_EQ(UserProfile::getInstance()->getLives(), 3);
}

TEST(Grid, ASnapshotTakenOverAnEarlierOneHoldsOnlyWhatIsThereNow) {
    Driver game{seasoned()};
    Level level{game, {.rows = {"7(15:0:1)(x2:3)c(e1)1"}}};
    level.at(5, 0).setMultiplier(3);
    level.at(2, 0).setBuster(BusterType::Bomb);
    GPMatrixContext reused;
    level.grid().save(reused, false);
    for (int column = 1; column < 6; ++column) {
        Bubble& bubble = level.at(column, 0);
        bubble.remSpiderWeb();
        bubble.setMultiplier(0);
        bubble.switchType(BubbleType::Simple, BubbleColor::Red);
    }

    // By now columns 1 to 5 have lost their web, multiplier and kinds. A save that wrote just the
    // fields in use would leave the old values in the reused records, and they would differ from
    // the fresh ones.
    level.grid().save(reused, false);
    GPMatrixContext fresh;
    level.grid().save(fresh, false);
    ASSERT_EQ(reused.cells.size(), fresh.cells.size());
    for (std::size_t i = 0; i < fresh.cells.size(); ++i) {
        EXPECT_EQ(fieldsOf(reused.cells[i]), fieldsOf(fresh.cells[i])) << i;
    }
}

TEST(Grid, ScrollsToKeepItsLowestRowInPlace) {
    Driver game{seasoned()};
    Rows tower(20, ".......22");
    tower.front() = "7......22";
    tower[16] = tower[17] = tower[18] = tower[19] = ".......11";
    Level level{game, {.rows = tower}};
    const auto heightOf = [&](int row) {
        return level.field().convertToNodeSpace(level.at(7, row).getWorldPoint()).y;
    };

    level.wait(3);
    // Row 19 is the lowest and row 13 the first in view. The blue shot clears rows 16 to 19, so
    // row 15 comes to the same height and row 9 to the top: six rows apart both times.
    EXPECT_NEAR(heightOf(19), 417, 0.01);
    EXPECT_EQ(level.grid().getFirstVisibleRow(), 13);
    level.shoot(BubbleColor::Blue);
    level.wait(2);
    EXPECT_NEAR(heightOf(15), 417, 0.01);
    EXPECT_EQ(level.grid().getFirstVisibleRow(), 9);
}

TEST(Grid, AShotLandsWhereItsAimLineEnds) {
    Driver game{seasoned()};
    Level level{game, {.rows = {"7666666666666661", "66..66..66..66"}, .shots = 60}};
    for (float angle = 21; angle < 160; angle += 6) {
        level.load(BubbleColor::Red);
        const engine::Vec2 promised = level.field().getCursorPath(angle).back();
        level.field().shootBubble(angle);
        const engine::Ref<Bubble> shot = level.field().getFlightBubbles().back();
        level.playUntil([&] { return shot->isEmpty(); });
        EXPECT_NEAR(glm::distance(shot->getPosition(), promised), 0, 0.01) << angle;
        level.field().restore();
    }
}

TEST(Grid, EachEffectRemovesItsOwnSprite) {
    Driver game{seasoned()};
    Level level{game, {.rows = {"71"}}};
    Bubble& bubble = level.at(1, 0);
    const engine::Ref<engine::Sprite> first = bubble.setSprite(Bubble::Slot::Effect, "empty.png");
    bubble.runAnimEffect(BubbleUtils::getBubbleExplosion(BubbleType::Simple, BubbleColor::Red, 0.1f));

    level.wait(0.7);
    // The explosion has taken over the slot, so the first sprite must go without emptying it. The
    // slot is cleared when the explosion itself has ended, before 1.2 seconds are over.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NE(bubble.getEffectSprite(), nullptr);
    level.wait(0.5);
    EXPECT_EQ(bubble.getEffectSprite(), nullptr);
}

} // namespace
} // namespace test
