#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/Dice.h"
#include "game/field/GPConfig.h"
#include "tests/support/Level.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

using engine::randomInt;
using enum BubbleColor;

// Where a shot's flight ended. Only the last is against the rules.
enum class Landing { Joined, BouncedOffRubber, LostInLastRow, BurstOnTheFloor, Lost };

// The last-row rule takes a shot whose cell would be in the last row, and that cell is on its path or beside
// the last cell of it.
bool reachedLastRow(const GPMatrix& grid, const Bubble& shot) {
    const std::vector<CellTile>& path = shot.getFlightPath();
    const int lastRow = grid.getTilesHeight() - 1;
    return !path.empty() && std::ranges::max(path, {}, &CellTile::row).row >= lastRow - 1;
}

Landing landingOf(const Level& level, const Bubble& shot) {
    if (shot.isEmpty()) {
        return Landing::Joined;
    }
    if (shot.hasState(StateId::LastRow)) {
        const Bubble* hit = level.grid().getHitBubble();
        if (hit && hit->hasType(BubbleType::Rubber)) {
            return Landing::BouncedOffRubber;
        }
        return reachedLastRow(level.grid(), shot) ? Landing::LostInLastRow : Landing::Lost;
    }
    // What meets no bubble comes back down from the ceiling, and bursts where the floor sends it up again.
    const bool onTheFloor = shot.getPositionY() <= GPConfig::FIELD_BOTTOM_BOUNDARY + Bubble::SPEED;
    return shot.hasState(StateId::Dead) && onTheFloor ? Landing::BurstOnTheFloor : Landing::Lost;
}

// Shoots a bubble of the colour and follows it until it has joined the grid or is out of play.
Landing follow(Level& level, BubbleColor color, float angle) {
    level.load(color);
    level.field().shootBubble(angle);
    const std::vector<Bubble*> launched = level.field().getFlightBubbles(StateId::Launched);
    if (launched.empty()) {
        throw std::runtime_error{"The field did not shoot"};
    }
    const engine::Ref<Bubble> shot{launched.back()};
    level.playUntil([&] { return shot->isEmpty() || !shot->hasState(StateId::Launched); });
    return landingOf(level, *shot);
}

// Level 2 of the main map, played down to the pandoras' rows. The shot banks off both walls and climbs slowly
// to the right-hand pandora.
TEST(Landing, AFlatShotReachesTheGrid) {
    Driver game{seasoned()};
    Level level{game,
                {.rows = {"..444222222444", "..44422222444", "..117224422711"}, .shots = 9, .spareRows = 9}};
    EXPECT_EQ(follow(level, Green, 10), Landing::Joined);
    EXPECT_EQ(level.rows(), (Rows{"..444......444", "..444.....444", "..117......711"}));
}

// A shot that comes into the grid straight into a full cell has no cell with room on its path.
struct Entry {
    const char* name;
    Rows rows;
    CellTile tile;
    // From the centre of the tile's cell to the shot's.
    engine::Vec2 offset;
    BusterType booster = BusterType::None;
    Rows after;
    int spareRows = 8;
};

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.name;
}

class FullCell : public testing::TestWithParam<Entry> {};

TEST_P(FullCell, GivesTheShotTheNearestRoomBesideIt) {
    const Entry& entry = GetParam();
    Driver game{seasoned()};
    Level level{game, {.rows = entry.rows, .spareRows = entry.spareRows}};
    GPMatrix& grid = level.grid();
    Bubble* shot = Bubble::create(BubbleType::Simple, Green, nullptr);
    shot->setBuster(entry.booster);
    level.field().addChild(shot);
    const engine::Vec2 centre = grid.tileToPoint(entry.tile) + entry.offset;
    shot->setPosition(level.field().convertToNodeSpace(grid.convertToWorldSpace(centre)));
    shot->addFlightPath(entry.tile);

    const Bubble* cell = grid.parkBubble(shot, entry.tile);
    level.settle();
    EXPECT_EQ(cell != nullptr, shot->isEmpty());
    EXPECT_EQ(level.rows(), entry.after);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Landing, FullCell, testing::Values(
    Entry{"BelowAndLeft", {"7444444", "4444444"}, {3, 1}, {-6, -12}, BusterType::None,
          {"7444444", "4444444", "...2"}},
    Entry{"BelowAndRight", {"7444444", "4444444"}, {3, 1}, {6, -12}, BusterType::None,
          {"7444444", "4444444", "....2"}},
    Entry{"Beside", {"7444444", "44.4444"}, {3, 1}, {-14, 0}, BusterType::None,
          {"7444444", "4424444"}},
    // Below an even row, the touching cells lie half a cell further left than below an odd one.
    Entry{"BelowAndLeftOfAnEvenRow", {"7444444", "4444444", "4444444"}, {3, 2}, {-6, -12}, BusterType::None,
          {"7444444", "4444444", "4444444", "..2"}},
    Entry{"BelowAndRightOfAnEvenRow", {"7444444", "4444444", "4444444"}, {3, 2}, {6, -12}, BusterType::None,
          {"7444444", "4444444", "4444444", "...2"}},
    Entry{"LostInTheLastRow", {"7444444", "4444444", "4444444"}, {3, 2}, {-6, -12}, BusterType::None,
          {"7444444", "4444444", "4444444"}, 1},
    Entry{"NoneIsLost", {"7444444", "4444444", "4444444"}, {3, 1}, {0, -12}, BusterType::None,
          {"7444444", "4444444", "4444444"}},
    Entry{"NoneIsLostWithABooster", {"7444444", "4444444", "4444444"}, {3, 1}, {0, -12},
          BusterType::Lightning, {"7444444", "4444444", "4444444"}}),
    [](const auto& info) { return std::string{info.param.name}; });
// clang-format on

struct Tally {
    int shots = 0;
    std::map<Landing, int> landings;
    std::vector<std::string> lost;
};

// Plain bubbles of three colours with gaps between them, pandoras, and now and then a rubber bubble or a
// ghost.
std::string randomCell() {
    switch (randomInt(0, 39)) {
    case 0: return "7";
    case 1: return "y";
    case 2: return "(t1)";
    default: return randomInt(0, 3) == 0 ? "." : std::to_string(randomInt(1, 3));
    }
}

LevelSketch randomSketch() {
    LevelSketch sketch{.rows = Rows(randomInt(2, 8)), .shots = 99, .spareRows = randomInt(2, 6)};
    // A pandora at the top keeps the level going for as long as the grid has room.
    sketch.rows.front() = "7";
    for (std::string& row : sketch.rows) {
        for (int column = row.empty() ? 0 : 1; column < GPMatrix::kColumns; ++column) {
            row += randomCell();
        }
    }
    return sketch;
}

// The whole range of the aim: the flattest shots bank off both walls.
float randomAngle() {
    return static_cast<float>(randomInt(50, 1750)) / 10;
}

void shootAround(Driver& game, unsigned seed, Tally& tally) {
    dice::seed(seed);
    engine::randomEngine().seed(seed);
    Level level{game, randomSketch()};
    // A shot that touches a pandora is to land like any other, without ending the level.
    for (Bubble* pandora : level.grid().getPandoraBubbles()) {
        pandora->setBuster(BusterType::PandoraProtection);
    }
    for (int shot = 0; shot < 25 && level->hasState(GPState::Playing); ++shot) {
        const float angle = randomAngle();
        const Rows before = level.rows();
        const Landing landing = follow(level, static_cast<BubbleColor>(randomInt(1, 3)), angle);
        ++tally.shots;
        ++tally.landings[landing];
        if (landing == Landing::Lost) {
            tally.lost.push_back(fmt::format("seed {}, shot {} at {} degrees into\n{}", seed, shot, angle,
                                             fmt::join(before, "\n")));
        }
        if (level->hasState(GPState::Playing)) {
            level.settle();
        }
    }
}

// For a longer hunt, run this with --gtest_random_seed=N for as many N as there is time for.
TEST(Landing, EveryShotJoinsTheGridOrIsLostByARule) {
    constexpr unsigned kLevels = 40;
    const unsigned firstSeed = kLevels * GTEST_FLAG_GET(random_seed);
    Driver game{seasoned()};
    Tally tally;
    for (unsigned seed = firstSeed; seed < firstSeed + kLevels; ++seed) {
        shootAround(game, seed, tally);
    }
    std::cout << fmt::format(
        "{} shots: {} joined, {} off rubber, {} in the last row, {} on the floor, {} lost\n", tally.shots,
        tally.landings[Landing::Joined], tally.landings[Landing::BouncedOffRubber],
        tally.landings[Landing::LostInLastRow], tally.landings[Landing::BurstOnTheFloor], tally.lost.size());
    EXPECT_EQ(tally.lost, std::vector<std::string>{});
}

} // namespace
} // namespace test
