#pragma once

#include "tools/levels/bot/Bot.h"

#include <nlohmann/json.hpp>

#include <vector>

class LevelData;

namespace test {
class Driver;
}

namespace bot {
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Move, swap, angle)
}

namespace levels {

// All that it takes to repeat a game.
struct Recording {
    unsigned seed = 0;
    std::vector<bot::Move> moves;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Recording, seed, moves)

// How the bot fared in one attempt.
struct Outcome {
    Recording recording;
    bool won = false;
    // The shots left as the last pandora fell. Below zero: so many more would have been needed.
    int spareShots = 0;
    // These two are those of a win.
    int score = 0;
    int keys = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Outcome, recording, won, spareShots, score, keys)

// Both play on the real level scene, without drawing it.
Outcome play(test::Driver& game, const LevelData& level, unsigned seed);
// Whether the moves win.
bool replay(test::Driver& game, const LevelData& level, const Recording& recording);

} // namespace levels
