/*
 * Keeps the recorded wins in a text file, one line to a level: its name, the seed, then the shots
 * in order. In "0:7 42 -15 s30" the second shot swaps the bubbles first. readWins and writeWins
 * have to agree on this form.
 */
#include "tools/levels/Wins.h"

#include "tests/support/TempFolder.h"
#include "tools/levels/Catalogue.h"

#include <fmt/format.h>

#include <sstream>

namespace levels {

namespace {

// The leading # makes readWins skip this line.
constexpr char kHeading[] =
    "# Written by `tezmo-levels record`: map:level, the seed, and each shot's angle (s: swap first).\n";
constexpr char kSwapMark = 's';

} // namespace

Wins readWins() {
    Wins wins;
    std::istringstream file{test::readFile(TEZMO_WINS_FILE)};
    for (std::string line; std::getline(file, line);) {
        std::istringstream words{line};
        std::string name;
        Recording win;
        // Blank lines and those without a name and a numeric seed are skipped as well.
        if (line.starts_with('#') || !(words >> name >> win.seed)) {
            continue;
        }
        for (std::string word; words >> word;) {
            const bool swap = word.starts_with(kSwapMark);
            win.moves.push_back({swap, std::stoi(word.substr(swap ? 1 : 0))});
        }
        // If a name occurs twice, the later line counts.
        wins[name] = win;
    }
    return wins;
}

void writeWins(const Wins& wins, const Levels& levels) {
    std::string text = kHeading;
    for (const LevelData* level : levels) {
        if (const auto win = wins.find(nameOf(*level)); win != wins.end()) {
            text += fmt::format("{} {}", win->first, win->second.seed);
            for (const bot::Move move : win->second.moves) {
                text += fmt::format(" {}{}", std::string(move.swap ? 1 : 0, kSwapMark), move.angle);
            }
            text += '\n';
        }
    }
    test::writeFile(TEZMO_WINS_FILE, text);
}

} // namespace levels
