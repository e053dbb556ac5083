#pragma once

#include "tests/support/Player.h"

// What the backend's content holds of adventures and timed events.
namespace test {

struct KnownAdventure {
    const char* name;
    std::uint16_t mapId;
    int prize;
};

// Each is the first on its year's page; the selector starts on the coral's.
inline constexpr KnownAdventure kCoralShore{"adventure_coral", 18, 5000};
inline constexpr KnownAdventure kFrostPeaks{"adventure_frost", 19, 7500};

// Noon on the Saturday after the usual date, when the butterfly event can be started.
inline constexpr std::int64_t kButterflyDay = Setup::kUsualDate + 3 * 24 * 60 * 60;

// Enters won levels in the backend's books, as another device of the player would.
inline void winElsewhere(Driver& game, const KnownAdventure& adventure, const std::vector<int>& levels,
                         int keys = 3) {
    for (const int level : levels) {
        game.backend().books().addScore(currentAccount(), adventure.mapId, {level, 9000, keys});
    }
}

} // namespace test
