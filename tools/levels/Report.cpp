/*
 * Prints how the attempts went as a table, with a row for each level and then one for each block
 * of levels on a map. Every list of outcomes goes into a tally of its own level and into that of
 * its block, so a block's figures are drawn from single attempts and not from the levels'
 * averages.
 */
#include "tools/levels/Report.h"

#include "utils/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace levels {

namespace {

constexpr int kBlockLength = 20;

// The attempts at one level, or at several.
class Tally {
public:
    void add(const std::vector<Outcome>& outcomes) {
        for (const Outcome& outcome : outcomes) {
            spareShots.push_back(outcome.spareShots);
            if (outcome.won) {
                scores.push_back(outcome.score);
                keys += outcome.keys;
            }
        }
    }

    // There must be at least one attempt, as the share of wins is divided by their number. Without
    // a win the keys are shown as 0.
    void print(const std::string& name, const std::string& shots) const {
        const auto wins = static_cast<double>(scores.size());
        fmt::print("{:<10} {:>5} {:>4.0f}%  {}  {}  {:>4.1f}\n", name, shots,
                   100 * wins / static_cast<double>(spareShots.size()), quartiles(spareShots, 4),
                   quartiles(scores, 7), scores.empty() ? 0 : keys / wins);
    }

private:
    // Sorts a copy, so the tally keeps its order. Of ten values it prints those at 2, 5 and 7; a
    // single value is printed three times.
    static std::string quartiles(std::vector<int> values, int width) {
        std::ranges::sort(values);
        std::string text;
        for (const std::size_t quarter : {1, 2, 3}) {
            text += fmt::format("{:>{}}", values.empty() ? 0 : values[values.size() * quarter / 4], width);
        }
        return text;
    }

    std::vector<int> spareShots;
    // Of the wins.
    std::vector<int> scores;
    int keys = 0;
};

} // namespace

void printReport(const Levels& levels, const std::vector<std::vector<Outcome>>& outcomes) {
    fmt::print("{:<10} {:>5} {:>5}  {:>12}  {:>21}  {:>4}\n", "level", "shots", "won", "shots left", "score",
               "keys");
    // By map and first level.
    std::map<std::pair<int, int>, Tally> blocks;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelData& level = *levels[i];
        Tally own;
        own.add(outcomes[i]);
        own.print(nameOf(level), std::to_string(level.getMoves()));
        // Level 27 gives 26 / 20 * 20 + 1 = 21, the block 21-40. Level 0 joins the block of level
        // 1, because -1 / 20 is 0.
        blocks[{level.getMapId(), (level.getLevelId() - 1) / kBlockLength * kBlockLength + 1}].add(
            outcomes[i]);
    }
    fmt::print("\n");
    for (const auto& [start, tally] : blocks) {
        tally.print(fmt::format("{}:{}-{}", start.first, start.second, start.second + kBlockLength - 1), "");
    }
    fmt::print("\nShots left and scores are quartiles: a poor, a typical and a good game.\n");
}

} // namespace levels
