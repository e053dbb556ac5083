#include "tools/levels/Attempt.h"

#include "game/Dice.h"
#include "game/tutorial/GPTutorial.h"
#include "tests/support/Level.h"
#include "utils/LevelData.h"

namespace levels {

namespace {

constexpr int kLoan = 5;
constexpr int kMostLent = 40;

// One attempt, which stands still between the moves that it is given.
class Attempt {
public:
    Attempt(test::Driver& game, const LevelData& record, unsigned seed)
        : game(game), level(start(game, record, seed)) {}

    TZGame* operator->() const { return level.operator->(); }
    bool isWon() const { return level.grid().getPandoraCount() == 0; }

    // False when the attempt is decided first.
    bool waitForTurn() {
        const auto isOver = [this] {
            return isWon() || level->hasState(GPState::OutOfShots) || level->hasState(GPState::PandoraHit);
        };
        playUntil([&] { return isOver() || bot::canMove(core()); });
        return !isOver();
    }

    bot::Move think() const { return bot::chooseMove(core()); }

    void make(bot::Move move) {
        if (move.swap) {
            level->swapBubbles(/*byPlayer=*/true);
        }
        if (waitForTurn()) {
            level.field().shootBubble(bot::aimFor(core(), move));
        }
    }

    void countScore() {
        playUntil([this] { return level->getMessage() != GPMessage::None; });
    }

private:
    static test::Level start(test::Driver& game, const LevelData& record, unsigned seed) {
        // Nothing of the last attempt may reach into this one, not even a window that opens after a delay.
        game.showScene();
        game.step(test::Driver::kFramesPerSecond);
        dice::seed(seed);
        return {game, record.getMapId(), record.getLevelId()};
    }

    const GPCore& core() const { return *operator->(); }

    void playUntil(const test::Driver::Condition& condition) {
        level.playUntil([&] {
            if (auto* tutorial = level->hasState(GPState::Tutorial) ? game.find<GPTutorial>() : nullptr) {
                tutorial->onClickSkip(nullptr);
            }
            return condition();
        });
    }

    test::Driver& game;
    test::Level level;
};

} // namespace

// An attempt that runs out of shots is lost, but goes on with lent ones to learn how far off it was.
Outcome play(test::Driver& game, const LevelData& level, unsigned seed) {
    Attempt attempt{game, level, seed};
    Outcome outcome{.recording = {seed}};
    int lent = 0;
    while (true) {
        if (attempt.waitForTurn()) {
            attempt.make(outcome.recording.moves.emplace_back(attempt.think()));
        } else if (attempt->hasState(GPState::OutOfShots) && lent < kMostLent) {
            lent += kLoan;
            attempt->addLevelShoots(kLoan, /*effect=*/false);
            attempt->setState(GPState::Playing);
        } else {
            break;
        }
    }
    outcome.spareShots = attempt.isWon() ? attempt->getLevelShoots() - lent : -kMostLent;
    outcome.won = attempt.isWon() && lent == 0;
    if (outcome.won) {
        attempt.countScore();
        outcome.score = static_cast<int>(attempt->getLevelScore());
        outcome.keys = attempt->getLevelKeys();
    }
    return outcome;
}

bool replay(test::Driver& game, const LevelData& level, const Recording& recording) {
    Attempt attempt{game, level, recording.seed};
    for (auto move = recording.moves.begin(); attempt.waitForTurn() && move != recording.moves.end();
         ++move) {
        attempt.make(*move);
    }
    return attempt.isWon();
}

} // namespace levels
