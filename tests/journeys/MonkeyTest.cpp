/*
 * Drives the game with random input until a set number of updates has passed, and fails when it
 * stops responding. Each turn notes the running scene, the top dialog and the level's shoot count,
 * performs one random act, waits a moment and compares; a difference in one of the three counts as
 * a response. One generator, seeded with the test runner's seed, picks the acts and also seeds the
 * two other generators. The two tests differ only in the player they start with.
 */
#include "dialogs/KXDialog.h"
#include "engine/core/Random.h"
#include "game/GPCore.h"
#include "tests/support/Player.h"
#include "ui/KXButton.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

// A long hunt: MONKEY_FRAMES=500000 test-journeys --gtest_filter='Monkey.*Advanced*' --gtest_random_seed=7
namespace test {
namespace {

constexpr std::uint64_t kUsualFrames = 6000;
// Random input gets a response from any screen long before this.
constexpr std::uint64_t kPatience = 5 * 60 * Driver::kFramesPerSecond;

// Taps, drags, presses keys, leaves the game and loses the network, all at random.
class Monkey {
public:
    explicit Monkey(Driver& game) : game(game), dice(GTEST_FLAG_GET(random_seed)) {
        std::srand(dice());
        engine::randomEngine().seed(dice());
    }

    void play() {
        const char* wish = std::getenv("MONKEY_FRAMES");
        // The limit applies to the director's total update count, not to turns. Text that is not a
        // number makes stoull throw.
        const std::uint64_t frames = wish ? std::stoull(wish) : kUsualFrames;
        for (std::uint64_t lastResponse = 0; now() < frames;) {
            const Situation before = situation();
            act();
            game.wait(below(30) / double{Driver::kFramesPerSecond});
            // Moves on only when the situation changed, so the assertion below measures one
            // unbroken stretch of sameness.
            lastResponse = situation() == before ? lastResponse : now();
            ASSERT_LT(now() - lastResponse, kPatience) << fmt::format("stuck at {}", game.texts());
        }
    }

private:
    using Situation = std::tuple<const engine::Node*, const engine::Node*, int>;

    static std::uint64_t now() { return engine::Director::getInstance().getUpdateCount(); }

    static Situation situation() {
        const GPCore* level = GPCore::getInstance();
        return {engine::runningScene(), KXDialog::getTopDialog(), level ? level->getLevelShoots() : 0};
    }

    int below(std::size_t limit) { return static_cast<int>(dice() % limit); }
    engine::Vec2 anywhere() { return {below(engine::winSize().width), below(engine::winSize().height)}; }

    void act() {
        const int roll = below(1000);
        if (roll < 470) {
            game.tap(anywhere());
        } else if (roll < 800) {
            game.tap(someButton());
        } else if (roll < 830) {
            game.press(someButton(), 1);
            game.tap(someButton());
            game.release(1);
        } else if (roll < 930) {
            game.drag(anywhere(), anywhere(), 1 + below(12));
        } else if (roll < 955) {
            // Of the 25 rolls that arrive here, 930 to 949 press Back and 950 to 954 press Menu.
            game.pressKey(roll < 950 ? engine::Key::Back : engine::Key::Menu);
        } else if (roll < 962) {
            game.enterBackground();
            game.skipTime(std::chrono::minutes{below(600)});
            game.enterForeground();
        } else if (roll < 975) {
            game.setOnline(below(4) != 0);
        } else if (roll < 985) {
            game.type("ann");
        } else {
            game.draw();
        }
    }

    // Buttons are small, and most of what can happen lies behind one.
    engine::Vec2 someButton() {
        // While a dialog is up, the choice is limited to its own buttons.
        engine::Node* top = KXDialog::getTopDialog();
        const std::vector<KXButton*> buttons = findAll<KXButton>(top ? top : game.scene());
        // The empty case has to be taken first, since below(0) would take a remainder by zero.
        return buttons.empty() ? anywhere() : buttons[below(buttons.size())]->convertToWorldSpace({0, 0});
    }

    Driver& game;
    std::mt19937 dice;
};

TEST(Monkey, PlaysAsANewPlayer) {
    Driver game;
    Monkey{game}.play();
}

TEST(Monkey, PlaysAsAnAdvancedPlayer) {
    Driver game{returning({.lastLevel = 169, .coins = 900000, .crystals = 900, .signedIn = true}, {})};
    Monkey{game}.play();
}

} // namespace
} // namespace test
