#include "dialogs/KXDialog.h"
#include "engine/core/Random.h"
#include "game/Dice.h"
#include "map/MainMap.h"
#include "tests/support/Level.h"
#include "windows/level/TZWindowLevelBegin.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using engine::randomInt;

// Every shot has a few seconds, and rewards bring more shots.
constexpr int kMostFrames = 10 * 60 * Driver::kFramesPerSecond;

// Each draw has a statement of its own: the order of a call's arguments differs between compilers.
std::string randomCell() {
    constexpr std::string_view kBareKinds = "-68ABLOWabchnoqrwyz";
    constexpr std::string_view kColoredKinds = "ISefilmst";
    const auto oneOf = [](std::string_view kinds) {
        return kinds[randomInt(0, static_cast<int>(kinds.size()) - 1)];
    };
    const int color = randomInt(1, 3);
    switch (randomInt(0, 24)) {
    case 0:
    case 1: return ".";
    case 2:
    case 3:
    case 4: return {oneOf(kBareKinds)};
    case 5:
    case 6:
    case 7: return fmt::format("({}{})", oneOf(kColoredKinds), color);
    case 8: {
        const int first = randomInt(1, 3);
        return fmt::format("({}{}:0:{})", color, first, randomInt(0, 2));
    }
    case 9: return fmt::format("(x{}:{})", color, randomInt(0, 3));
    case 10: {
        if (randomInt(0, 3) > 0) {
            return "*";
        }
        const int first = randomInt(1, 3);
        const char second = oneOf("*x-");
        return fmt::format("(d{}{}{})", first, second, randomInt(0, 1));
    }
    default: return std::to_string(color);
    }
}

LevelSketch randomSketch() {
    LevelSketch sketch{.rows = Rows(randomInt(2, 14)), .shots = randomInt(5, 30)};
    for (std::string& row : sketch.rows) {
        const int pandora = &row == &sketch.rows.back() ? randomInt(0, GPMatrix::kColumns - 1) : -1;
        for (int column = 0; column < GPMatrix::kColumns; ++column) {
            row += column != pandora ? randomCell() : randomInt(0, 3) > 0 ? "7" : "(71)";
        }
    }
    return sketch;
}

void makeRandomMove(Level& level) {
    const int roll = randomInt(0, 199);
    if (roll < 6) {
        level.field().shootBubble(static_cast<float>(randomInt(50, 1750)) / 10);
    } else if (roll == 6) {
        level->swapBubbles(true);
    } else if (roll == 7) {
        // The view of the whole grid would wait for a touch, and enough wealth would outlast any patience.
        const auto booster = static_cast<BusterType>(randomInt(4, 22));
        if (booster != BusterType::BubblesScroll && level->canUseBuster(booster)) {
            level->onApplyBuster(booster, true);
        }
    } else if (roll == 8 && level.field().getFlightBubbles().empty() && randomInt(0, 3) == 0) {
        level->onApplyBuster(BusterType::Rewind, false);
    }
}

void expectSoundGrid(const GPMatrix& grid) {
    for (int row = 0; row < grid.getTilesHeight(); ++row) {
        for (int column = 0; column < GPMatrix::kColumns; ++column) {
            const Bubble* cell = grid.getBubble(column, row);
            ASSERT_EQ(cell->getPosition(), grid.tileToPoint(column, row));
            ASSERT_EQ(cell->isEmpty(), !cell->getBaseSprite()) << static_cast<char>(cell->getType());
            ASSERT_TRUE(cell->isColored() || !cell->hasType(BubbleType::Simple));
            ASSERT_FALSE(cell->hasState(StateId::Parking));
        }
    }
}

void playToTheEnd(Driver& game, unsigned seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    dice::seed(seed);
    engine::randomEngine().seed(seed);
    Level level{game, randomSketch()};

    for (int frame = 0; level->getMessage() == GPMessage::None; ++frame) {
        ASSERT_LT(frame, kMostFrames) << "in state " << static_cast<int>(level->getState());
        if (KXDialog* offer = KXDialog::getTopDialog(); offer && offer->getIsOpen()) {
            offer->closeWith(randomInt(0, 2) == 0 ? 1 : 0);
        } else if (level->hasState(GPState::Playing) && level.field().isActive()) {
            makeRandomMove(level);
        }
        game.step();
        ASSERT_NO_FATAL_FAILURE(expectSoundGrid(level.grid()));
    }
    // Through the message, to the end window.
    level.wait(5);
}

// For a longer hunt, run this with --gtest_random_seed=N for as many N as there is time for.
TEST(RandomPlay, EndsEveryLevel) {
    constexpr unsigned kLevels = 30;
    const unsigned firstSeed = kLevels * GTEST_FLAG_GET(random_seed);
    Driver game{seasoned({.fields = {{"paidUser", "1"}}})};
    for (unsigned seed = firstSeed; seed < firstSeed + kLevels && !HasFailure(); ++seed) {
        playToTheEnd(game, seed);
    }
}

// The map's fires and the begin window's keys flicker at paces of their own, which must not move the dice.
TEST(RandomPlay, ASeedDealsTheSameFieldWhateverTheMapShowedFirst) {
    constexpr unsigned kSeed = 11;
    const LevelSketch sketch{.rows = {"7123************", "****************", "****************"}};
    Driver game{seasoned({.lastLevel = 30})};
    dice::seed(kSeed);
    const Rows dealt = Level{game, sketch}.rows();

    dice::seed(kSeed);
    game.showScene(MainMap::scene(0, 0));
    game.wait(2);
    TZWindowLevelBegin::create(12)->open();
    // Long enough for the earned keys to spring in and start to glint.
    game.wait(4);
    const Level level{game, sketch};
    EXPECT_EQ(level.rows(), dealt);
}

} // namespace
} // namespace test
