/*
 * Chooses the bot's next shot by trying whole-degree angles on a copy of the grid and taking the
 * cheapest outcome. Neighbouring angles with the same landing are merged into openings, and each
 * opening is priced with the loaded colour and, where a swap is allowed, with the next one too. A
 * price is an estimate in shots: the work left after the shot, plus the cost of a miss and the
 * risks of the shot itself. The weights of the cells are fixed before any shot is tried, so that
 * prices can be compared.
 */
#include "tools/levels/bot/Bot.h"

#include "game/GPCore.h"
#include "game/bubble/Bubble.h"
#include "game/field/GPField.h"
#include "tools/levels/bot/Board.h"
#include "tools/levels/bot/Hex.h"

#include <algorithm>
#include <limits>

namespace bot {

using enum BubbleType;

namespace {

// The angles tried run from 18 to 162 degrees, both included, which makes 145.
constexpr int kFlattestAngle = 18;

// Costs, each in shots.
constexpr float kFatal = 1000;
constexpr float kPerPandora = 3;
// Multiplied by the index of the lowest filled row, so row 10 weighs as much as one pandora.
constexpr float kPerRow = 0.3f;
constexpr float kMiss = 0.6f;
constexpr float kLostShot = 2.5f;
constexpr float kNarrowOpening = 1.5f;
constexpr float kBank = 0.5f;
// Nobody can judge such a shot.
constexpr float kDoubleBank = 50;
constexpr float kOutOfSight = 2;
constexpr float kBesidePandora = 1;
// Negative, so it makes a miss cheaper: beside two stones a miss costs 0.6 - 0.8 = -0.2.
constexpr float kBesideStone = -0.4f;
// For one and the same opening, the loaded bubble is kept unless the next one is cheaper by more
// than this.
constexpr float kSwap = 0.05f;

// What counts of a bubble that holds no pandora up.
constexpr float kBystander = 0.25f;

// A run of neighbouring angles whose shots all end alike.
struct Opening {
    Landing landing;
    int firstAngle;
    // In degrees: a first angle of 40 and a width of 5 cover 40 to 44.
    int width = 1;
};

// Landings are compared whole, so reaching the same cell with another number of bounces starts a
// new opening. Only the latest opening is compared, so equal landings that lie apart stay
// separate.
std::vector<Opening> findOpenings(const Board& board) {
    std::vector<Opening> openings;
    for (int angle = kFlattestAngle; angle <= 180 - kFlattestAngle; ++angle) {
        const Landing landing = board.trace(static_cast<float>(angle));
        if (!openings.empty() && openings.back().landing == landing) {
            ++openings.back().width;
        } else {
            openings.push_back({landing, angle});
        }
    }
    return openings;
}

// What a bubble costs over and above a match of its colour.
float toughnessOf(const Board::Cell& cell) {
    // The web is looked at before the type: a webbed stone counts 0.3, or 1.5 with the spider,
    // instead of 1.3.
    if (cell.web) {
        return cell.spider ? 1.5f : 0.3f;
    }
    switch (cell.type) {
    case Stone: return 1.3f;
    case StoneDouble: return 2;
    case Ice:
    case Ladybug: return 0.35f;
    case IceDouble: return 0.7f;
    case Double: return 0.5f;
    case Pandora:
    case BombRadius:
    case BombRow:
    case Lightning: return 0;
    // A coloured bubble adds little here because workOfGroup charges for its match.
    default: return cell.colors ? 0.03f : 0.6f;
    }
}

// Beyond what the board shows afterwards.
float costOfStriking(BubbleType type) {
    switch (type) {
    case Pandora: return kFatal;
    case StoneRow: return 20;
    case Minus: return 8;
    case Germ: return 3;
    case Blot:
    case Chaotic: return 2;
    case Lightning: return -1.5f;
    default: return 0;
    }
}

// Weighs the shots that can be made on one board.
class Judge {
public:
    // Importance is 0.3 plus a share that shrinks with distance; among several pandoras the
    // highest value counts, not the sum. Five steps from a pandora it is 0.3 + 1 / 3 = 0.63 above
    // or beside it, but 0.3 + 0.6 / 3 = 0.5 below.
    explicit Judge(const GPMatrix& grid) : board(grid), firstVisibleRow(grid.getFirstVisibleRow()) {
        constexpr float kFarAway = 0.3f;
        constexpr float kReach = 2.5f;
        importance.assign(board.size(), kFarAway);
        for (const Bubble* pandora : grid.getPandoraBubbles()) {
            const CellTile tile = grid.tileOf(pandora);
            for (int index = 0; index < board.size(); ++index) {
                // It is what lies above a pandora that holds it.
                const float share = hex::rowOf(index) > tile.row ? 0.6f : 1;
                const auto steps =
                    static_cast<float>(hex::distance(index, GPMatrix::tileToIndex(tile.column, tile.row)));
                importance[index] = std::max(importance[index], kFarAway + share / (1 + steps / kReach));
            }
        }
    }

    std::vector<Opening> openings() const { return findOpenings(board); }

    // The shot is played on a fresh copy, so pricing one opening leaves the next unaffected. Only
    // workLeft sees the outcome; costOfMiss and riskOf read the board as it was before the shot,
    // when the struck bubble still had its type.
    float costOf(const Opening& opening, BubbleColor color) const {
        Board after = board;
        const bool matched = after.shoot(opening.landing, color);
        return workLeft(after) + (matched ? 0 : costOfMiss(opening.landing)) + riskOf(opening);
    }

private:
    float riskOf(const Opening& opening) const {
        const auto& [cell, struck, bounces] = opening.landing;
        // One bounce into an opening a single degree wide gives 0.5 + 1.5 = 2 shots of risk.
        const float banking = bounces == 0 ? 0 : bounces == 1 ? kBank : kDoubleBank;
        return banking + (opening.width == 1 ? kNarrowOpening : 0) +
               (struck ? costOfStriking(board[*struck].type) : 0) +
               (cell && hex::rowOf(*cell) < firstVisibleRow ? kOutOfSight : 0);
    }

    float costOfMiss(const Landing& landing) const {
        if (!landing.cell) {
            return kLostShot;
        }
        float cost = kMiss;
        hex::forNeighbours(*landing.cell, board.size(), [&](int neighbour) {
            const BubbleType type = board[neighbour].type;
            cost += type == Pandora                        ? kBesidePandora
                    : type == Stone || type == StoneDouble ? kBesideStone
                                                           : 0;
        });
        return cost;
    }

    // A guess at the shots that it takes to win from here.
    float workLeft(const Board& after) const {
        std::vector<char> holdsPandora(after.size());
        float work = 0;
        int lowestRow = 0;
        for (int index = 0; index < after.size(); ++index) {
            if (after[index].type == Pandora) {
                work += kPerPandora;
                // A pandora already marked belongs to a cluster that was walked before. The marks
                // also serve the second loop, which charges clusters without a pandora a quarter
                // of the price.
                if (!holdsPandora[index]) {
                    hex::flood(index, holdsPandora, [&](int other) { return !after[other].isEmpty(); });
                }
            }
        }
        // Zero means that no pandora is left. The result is then below that of any board that
        // still has one, which is at least 3.
        if (work == 0) {
            return -kPerPandora;
        }

        std::vector<char> counted(after.size());
        for (int index = 0; index < after.size(); ++index) {
            if (!after[index].isEmpty()) {
                // Toughness is charged for each filled cell, but the match only once, at the first
                // member of the group to be reached. The weights are indexed by the cells of the
                // original board, so a shot must not renumber them.
                const float own = toughnessOf(after[index]) * importance[index];
                work += (own + (counted[index] ? 0 : workOfGroup(after, index, counted))) *
                        (holdsPandora[index] ? 1 : kBystander);
                // Indices rise row by row, so the last filled cell leaves the lowest row here.
                lowestRow = hex::rowOf(index);
            }
        }
        return work + kPerRow * static_cast<float>(lowestRow);
    }

    // One shot pops a group of one colour, but a single bubble needs company first.
    float workOfGroup(const Board& after, int start, std::vector<char>& counted) const {
        constexpr float kSingle = 1.7f;
        const std::uint8_t colors = after[start].colors;
        if (colors == 0) {
            return 0;
        }
        // Neighbours are tested against the colours of the start, not of each other. The marks in
        // `counted` keep workLeft from charging these members again.
        const std::vector<int> group =
            hex::flood(start, counted, [&](int other) { return after[other].colors & colors; });
        float weight = 0;
        for (const int member : group) {
            weight = std::max(weight, importance[member]);
        }
        // The heaviest member sets the price and size adds nothing: at importance 1, a lone bubble
        // costs 1.7 and a group of two or of ten costs 1.
        return group.size() == 1 ? kSingle * weight : weight;
    }

    Board board;
    int firstVisibleRow;
    // For each cell, how much it matters: more, the nearer it is to a pandora.
    std::vector<float> importance;
};

} // namespace

bool canMove(const GPCore& level) {
    const GPField& field = *level.getField();
    // While an action runs or a launched bubble flies, the grid that chooseMove copies may still
    // change.
    return level.hasState(GPState::Playing) && level.getLevelShoots() > 0 && field.isActive() &&
           field.getCurrentBubble()->getRunningActionCount() == 0 &&
           field.getMatrix()->getRunningActionCount() == 0 &&
           field.getFlightBubbles(StateId::Launched).empty();
}

Move chooseMove(const GPCore& level) {
    const GPField& field = *level.getField();
    const BubbleColor loaded = field.getCurrBubbleColor();
    const BubbleColor next = level.getNextBubbleColor();
    const bool maySwap =
        field.getCurrentBubble()->hasType(Simple) && next != BubbleColor::None && next != loaded;

    const Judge judge{*field.getMatrix()};
    Move best;
    float lowestCost = std::numeric_limits<float>::max();
    for (const Opening& opening : judge.openings()) {
        const auto consider = [&](bool swap, float cost) {
            // Strictly less, so on equal costs the earlier candidate stays: the smaller angle, and
            // no swap before a swap.
            if (cost < lowestCost) {
                lowestCost = cost;
                // Aims at the middle, where a small error does least harm: 40 with a width of 5
                // gives 42.
                best = {swap, opening.firstAngle + opening.width / 2};
            }
        };
        consider(false, judge.costOf(opening, loaded));
        if (maySwap) {
            consider(true, judge.costOf(opening, next) + kSwap);
        }
    }
    return best;
}

// Reversal mirrors the angle about 90 degrees, so 42 becomes 138.
float aimFor(const GPCore& level, Move move) {
    return static_cast<float>(level.getField()->isAimReversed() ? 180 - move.angle : move.angle);
}

} // namespace bot
