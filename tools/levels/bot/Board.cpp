/*
 * Models the bubble field in a reduced form, on which the bot can try shots without changing the
 * game. The constructor turns each bubble into a small cell. From an angle, trace finds where a
 * shot parks, what it strikes and how often it bounces; shoot then applies such a landing to the
 * cells, with its matches, bombs and falling bubbles. The tiles and positions still come from the
 * grid given to the constructor, so that grid must outlive the board.
 */
#include "tools/levels/bot/Board.h"

#include "engine/scene/Director.h"
#include "game/bubble/Bubble.h"
#include "game/bubble/States.h"
#include "game/creatures/SpiderWeb.h"
#include "game/field/GPField.h"
#include "tools/levels/bot/Hex.h"

#include <algorithm>

namespace bot {

using enum BubbleType;
using engine::Vec2;

namespace {

constexpr std::size_t kSmallestMatch = 3;

// Cells hold a set of colours, one bit for each, as a bubble can have more than one. None gives no
// bit and so shares a colour with nothing.
std::uint8_t bitOf(BubbleColor color) {
    return color == BubbleColor::None ? 0 : 1 << static_cast<int>(color);
}

Board::Cell cellOf(const Bubble& bubble) {
    Board::Cell cell{.type = bubble.getType()};
    for (int number = 1; number <= kBubbleColorCount; ++number) {
        if (bubble.hasColor(toBubbleColor(number))) {
            cell.colors |= bitOf(toBubbleColor(number));
        }
    }
    // These two change their form as the shot leaves.
    cell.passable = (cell.type == Ghost || cell.type == Shield) && !bubble.isPassable();
    if (const SpiderWeb* web = bubble.getSpiderWeb()) {
        cell.web = web->getWebId();
        cell.spider = web->hasSpider();
    }
    return cell;
}

// The kinds that trace reports as struck. Of these, shoot itself acts on the two bombs and the
// lightning.
bool answersHit(BubbleType type) {
    constexpr std::array kKinds{Pandora,   Minus,    Rubber, BombRadius, BombRow,
                                Lightning, StoneRow, Blot,   Germ,       Chaotic};
    return std::ranges::count(kKinds, type) > 0;
}

// What a match of this colour leaves of one of its bubbles.
Board::Cell popped(Board::Cell cell, std::uint8_t color) {
    // A web protects its bubble: the match takes only the spider, and pop lifts the web once no
    // spider is left in it.
    if (cell.web) {
        cell.spider = false;
        return cell;
    }
    switch (cell.type) {
    case IceDouble: return {Ice, cell.colors};
    case Ice:
    case Ladybug: return {Simple, cell.colors};
    case Double: return {Simple, static_cast<std::uint8_t>(cell.colors & ~color)};
    default: return {};
    }
}

// What it leaves of a bubble beside it. The colour under a stone is not known yet.
Board::Cell shaken(Board::Cell cell, std::uint8_t color) {
    switch (cell.type) {
    case StoneDouble: return {Stone};
    // With no colour bit set, the bared bubble cannot join a group.
    case Stone: return {Simple};
    case Absorbing: return {Simple, color};
    case Lightning: return {};
    default: return cell;
    }
}

} // namespace

Board::Board(const GPMatrix& grid) : grid(&grid) {
    // Hidden bubbles are wanted too, so that a cell's index is the one that tileToIndex gives for
    // its tile.
    for (const Bubble* bubble : grid.getBubbles(/*visibleOnly=*/false)) {
        cells.push_back(cellOf(*bubble));
    }
    turnWheels();
}

// Moves the cells around each wheel one place along, which puts the board a turn ahead of the
// grid. The chain of swaps makes A B C D into B C D A.
void Board::turnWheels() {
    const auto cellUnder = [this](const Bubble* bubble) -> Cell& {
        const CellTile tile = grid->tileOf(bubble);
        return cells[GPMatrix::tileToIndex(tile.column, tile.row)];
    };
    for (const Bubble* wheel : grid->getBubbles(Wheel, /*visibleOnly=*/false)) {
        const Bubbles ring = grid->getNeighboursWheel(wheel, 1);
        for (std::size_t place = 1; place < ring.size(); ++place) {
            std::swap(cellUnder(ring[place - 1]), cellUnder(ring[place]));
        }
    }
}

Landing Board::trace(float angle) const {
    constexpr float kRadius = Bubble::RADIUS;
    constexpr float kStep = engine::Director::kFrameInterval;
    // The flight is reckoned in the grid's coordinates, so the floor and the launcher are shifted
    // by its position.
    const float floor = GPConfig::FIELD_BOTTOM_BOUNDARY - grid->getPositionY();
    const float ceiling = grid->getContentSize().height - kRadius;
    Vec2 point = GPConfig::kLauncherPosition - grid->getPosition();
    Vec2 motion = GPField::getCursorMotion(angle) * (kStep / Bubble::kBaseStep);

    std::optional<int> lastFree;
    int bounces = 0;
    for (float time = kStep; time < StateLaunched::longestFlight() && point.y >= floor; time += kStep) {
        point += motion;
        if (const float x = std::clamp(point.x, kRadius, GPConfig::FIELD_WIDTH - kRadius); x != point.x) {
            point.x = x;
            motion.x = -motion.x;
            ++bounces;
        } else if (point.y > ceiling) {
            point.y = ceiling;
            motion.y = -motion.y;
            ++bounces;
        }
        const CellTile tile = grid->pointToTile(point);
        // Below the last row there is no cell to look up yet, so the shot just flies on.
        if (tile.row >= grid->getTilesHeight()) {
            continue;
        }
        const int index = GPMatrix::tileToIndex(tile.column, tile.row);
        if (cells[index].isEmpty() || cells[index].passable) {
            lastFree = index;
        }
        const std::optional<int> touched = findTouched(index, point.x, point.y);
        if (touched && !cells[*touched].passable) {
            const BubbleType kind = cells[*touched].type;
            // The shot parks in the last free cell that it passed through, but not after striking
            // rubber, nor in the grid's bottom row. A landing can therefore name a struck bubble
            // and no cell.
            const bool parks = kind != Rubber && lastFree && *lastFree < size() - hex::kColumns;
            return {parks ? lastFree : std::nullopt, answersHit(kind) ? touched : std::nullopt, bounces};
        }
    }
    // The shot fell below the floor or flew for too long without striking anything.
    return {};
}

// The shot's own cell is tried before its neighbours, and the first hit stands. Distances are
// compared as squares, which saves the root.
std::optional<int> Board::findTouched(int index, float x, float y) const {
    std::optional<int> touched;
    const auto test = [&](int other) {
        if (!touched && !cells[other].isEmpty()) {
            const Vec2 offset = grid->tileToPoint(other % hex::kColumns, hex::rowOf(other)) - Vec2{x, y};
            if (glm::dot(offset, offset) < Bubble::COLISION_SQUARED) {
                touched = other;
            }
        }
    };
    test(index);
    hex::forNeighbours(index, size(), test);
    return touched;
}

// The result tells only whether the colours matched, not whether a bomb or lightning cleared
// something.
bool Board::shoot(const Landing& landing, BubbleColor color) {
    // Read now, because the steps below can change the struck cell. The row bomb goes off before
    // the shot is put in place, so that the shot is not popped along with the row.
    const BubbleType struck = landing.struck ? cells[*landing.struck].type : None;
    if (struck == BombRow) {
        popRow(*landing.struck);
    }
    bool matched = false;
    if (landing.cell) {
        cells[*landing.cell] = {color == BubbleColor::None ? Stone : Simple, bitOf(color)};
        matched = match(*landing.cell);
    }
    if (struck == BombRadius) {
        blast(*landing.struck);
    } else if (struck == Lightning) {
        cells[*landing.struck] = {};
        // The parked shot vanishes with the lightning. If it did not park, this clears the struck
        // cell a second time, without effect.
        cells[landing.cell.value_or(*landing.struck)] = {};
    }
    dropLoose();
    return matched;
}

bool Board::match(int index) {
    const std::uint8_t color = cells[index].colors;
    std::vector<char> seen(cells.size());
    // A cell with several colours joins if one of them fits. A stone shot has the mask 0, which
    // fits nothing, so it makes no match.
    const std::vector<int> group = hex::flood(
        index, seen, [&](int other) { return (cells[other].colors & color) && !cells[other].passable; });
    if (group.size() < kSmallestMatch) {
        return false;
    }
    pop(group, color);
    return true;
}

void Board::pop(const std::vector<int>& group, std::uint8_t color) {
    // Members are marked first, so none of them is shaken as a neighbour of another. Each
    // neighbour is shaken once however many members it touches: a double stone between two of them
    // becomes a stone, not a plain bubble.
    std::vector<char> seen(cells.size());
    for (const int member : group) {
        cells[member] = popped(cells[member], color);
        seen[member] = true;
    }
    for (const int member : group) {
        hex::forNeighbours(member, size(), [&](int neighbour) {
            if (!std::exchange(seen[neighbour], true)) {
                cells[neighbour] = shaken(cells[neighbour], color);
            }
        });
    }
    // This waits until all members are popped, as a web may have lost its last spider to any of
    // them. Its bubbles are then free for the next match.
    for (Cell& cell : cells) {
        const auto holdsWeb = [&cell](const Cell& other) { return other.spider && other.web == cell.web; };
        if (cell.web && std::ranges::none_of(cells, holdsWeb)) {
            cell.web.reset();
        }
    }
}

void Board::blast(int index) {
    // Cleared before its neighbours are visited, or two bombs side by side would set each other
    // off without end.
    cells[index] = {};
    hex::forNeighbours(index, size(), [this](int neighbour) {
        Cell& victim = cells[neighbour];
        if (victim.type == BombRadius) {
            blast(neighbour);
        } else if (victim.type != Pandora && victim.type != Wheel && !victim.web) {
            victim = {};
        }
    });
}

void Board::popRow(int index) {
    std::vector<int> row;
    for (int column = 0; column < hex::kColumns; ++column) {
        const int member = GPMatrix::tileToIndex(column, hex::rowOf(index));
        if (!cells[member].isEmpty() && cells[member].type != Pandora) {
            row.push_back(member);
        }
    }
    // The row includes the bomb itself. Mask 0 stands for no colour, so double bubbles keep their
    // colours.
    pop(row, 0);
}

// Has to come last in shoot, once everything that could hold a bubble up has been removed.
// Pandoras fall like the rest.
void Board::dropLoose() {
    const std::vector<char> hangs =
        hex::hanging(size(), [this](int index) { return !cells[index].isEmpty(); });
    for (int index = 0; index < size(); ++index) {
        if (!hangs[index]) {
            cells[index] = {};
        }
    }
}

} // namespace bot
