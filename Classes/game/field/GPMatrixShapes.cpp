// The shapes of cells around a cell. All of them leave out what lies outside the grid.
#include "game/bubble/Bubble.h"
#include "game/field/GPMatrix.h"

#include <algorithm>
#include <ranges>

namespace {

// The columns at which a row enters and leaves a hexagon.
struct Span {
    // Both ends belong to the span, so one of width 2 covers three cells. Either end may lie
    // outside the grid, and the callers clip it or test it.
    int first;
    int last;
};

// The span, `offset` rows away, that is `width` cells from end to end and centred on the cell. The width must
// be odd exactly when the offset is, since every other row is shifted by half a cell.
Span spanAround(int column, int row, int offset, int width) {
    // A negative odd offset leaves the remainder -1, so it is compared with zero and not with one.
    const bool shifted = offset % 2 != 0;
    // Odd rows stand half a cell to the right. One row away with width 1, column 4 in even row 2
    // gets columns 3 and 4, while column 4 in odd row 3 gets 4 and 5.
    const int first = column - width / 2 - (shifted && row % 2 == 0 ? 1 : 0);
    return {first, first + width};
}

Span hexagonSpan(int column, int row, int offset, int radius) {
    // The width shrinks by one with each row away, which also keeps it odd exactly when the offset
    // is. For radius 2 the rows hold 3, 4, 5, 4 and 3 cells.
    return spanAround(column, row, offset, 2 * radius - std::abs(offset));
}

// A ring is collected row by row, which gives its top, its two sides in turns, and its bottom. Moving the
// left side and the bottom to the end, backwards, makes that clockwise.
void makeClockwise(Bubbles& ring, int radius) {
    const int count = static_cast<int>(ring.size());
    std::vector<int> moved;
    // A whole ring of radius 1 is collected as 0 to 5 with the sides at 2 and 3, so the places to
    // move are 2, 4 and 5. The step is 2 along the sides, to skip the right one, and 1 along the
    // bottom.
    for (int place = radius + 1; place < count; place += place < count - (radius + 2) ? 2 : 1) {
        moved.push_back(place);
    }
    // Going from the last place to the first keeps the smaller places valid, since taking a cell
    // out shifts only those behind it. For radius 1 the order becomes 0, 1, 3, 5, 4, 2.
    std::for_each(moved.rbegin(), moved.rend(), [&ring](int place) {
        std::rotate(ring.begin() + place, ring.begin() + place + 1, ring.end());
    });
}

} // namespace

// Lets the shapes walk past the edges freely, since a cell is looked up only after contains has
// accepted its place.
void GPMatrix::addIfInside(Bubbles& list, int column, int row) const {
    if (contains(column, row)) {
        list.push_back(getUnsafeBubble(column, row));
    }
}

Bubbles GPMatrix::getNeighbours(int column, int row) const {
    Bubbles touching = getNeighboursCircle(column, row, 1);
    // Passable bubbles stay in the list, so addMatching has to pass over them itself.
    std::erase_if(touching, [](const Bubble* cell) { return cell->isEmpty(); });
    return touching;
}

// Runs along the whole of one row, the cell itself included. removeNotConnected asks for row 0 to
// get the bubbles that hold up the rest.
Bubbles GPMatrix::getNeighboursColomn(int /*column*/, int row) const {
    Bubbles line;
    for (int column = 0; column < kColumns; ++column) {
        addIfInside(line, column, row);
    }
    return line;
}

Bubbles GPMatrix::getNeighboursRow(int column, int /*row*/) const {
    Bubbles band;
    for (int row = 0; row < rows; ++row) {
        addIfInside(band, column, row);
        // In an odd row the column's middle falls between two cells, so both are taken: for column
        // 3, cell 3 of row 0, then cells 3 and 2 of row 1.
        if (row % 2 != 0) {
            addIfInside(band, column - 1, row);
        }
    }
    return band;
}

Bubbles GPMatrix::getNeighboursLine(int column, int row, std::int16_t radius) const {
    Bubbles line;
    for (int other = std::max(column - radius, 0); other <= std::min(column + radius, kColumns - 1);
         ++other) {
        if (other != column) {
            addIfInside(line, other, row);
        }
    }
    return line;
}

Bubbles GPMatrix::getNeighboursCircle(int column, int row, std::int16_t radius) const {
    Bubbles circle;
    // Six cells make up the circle of radius 1, the one that getNeighbours and isClosed ask for.
    circle.reserve(6);
    addCircle(circle, column, row, radius);
    return circle;
}

// Adds to the list without clearing it, so updateConnection can use one list again and again but
// must empty it between calls.
void GPMatrix::addCircle(Bubbles& list, int column, int row, std::int16_t radius) const {
    // Both loops are clipped to the grid beforehand, which is what allows the lookup without
    // contains. In row 1 with radius 3 the offsets start at -1.
    for (int offset = std::max(-radius, -row); offset <= radius && row + offset < rows; ++offset) {
        const auto [first, last] = hexagonSpan(column, row, offset, radius);
        for (int other = std::max(first, 0); other <= std::min(last, kColumns - 1); ++other) {
            if (offset != 0 || other != column) {
                list.push_back(getUnsafeBubble(other, row + offset));
            }
        }
    }
}

Bubbles GPMatrix::getNeighboursCross(int column, int row, std::int16_t radius) const {
    Bubbles cross;
    for (int offset = -radius; offset <= radius; ++offset) {
        if (offset != 0) {
            // With a width equal to the distance, the two ends of the span are the two diagonals:
            // two rows from column 4 they are columns 3 and 5.
            const auto [first, last] = spanAround(column, row, offset, std::abs(offset));
            addIfInside(cross, first, row + offset);
            addIfInside(cross, last, row + offset);
        }
    }
    return cross;
}

Bubbles GPMatrix::getNeighboursWheel(int column, int row, std::int16_t radius) const {
    Bubbles ring;
    // At radius 0 the loop would give the cell itself, which is no ring.
    if (radius <= 0) {
        return ring;
    }
    for (int offset = -radius; offset <= radius; ++offset) {
        const auto [first, last] = hexagonSpan(column, row, offset, radius);
        // The top and bottom rows are taken whole, the rows between only at their two ends. There
        // the width is more than the radius, so the step is never zero.
        const int step = std::abs(offset) == radius ? 1 : last - first;
        for (int other = first; other <= last; other += step) {
            addIfInside(ring, other, row + offset);
        }
    }
    makeClockwise(ring, radius);
    return ring;
}

bool GPMatrix::isClosed(int column, int row) const {
    // Needs the circle with its empty cells, which getNeighbours drops. Places outside the grid do
    // not count, so a cell at the edge can be closed too.
    return std::ranges::none_of(getNeighboursCircle(column, row, 1), &Bubble::isEmpty);
}

Bubbles GPMatrix::getNeighbours(const Bubble* bubble) const {
    const auto [column, row] = tileOf(bubble);
    return getNeighbours(column, row);
}

Bubbles GPMatrix::getNeighboursColomn(const Bubble* bubble) const {
    const auto [column, row] = tileOf(bubble);
    return getNeighboursColomn(column, row);
}

Bubbles GPMatrix::getNeighboursRow(const Bubble* bubble) const {
    const auto [column, row] = tileOf(bubble);
    return getNeighboursRow(column, row);
}

Bubbles GPMatrix::getNeighboursLine(const Bubble* bubble, std::int16_t radius) const {
    const auto [column, row] = tileOf(bubble);
    return getNeighboursLine(column, row, radius);
}

Bubbles GPMatrix::getNeighboursCircle(const Bubble* bubble, std::int16_t radius) const {
    const auto [column, row] = tileOf(bubble);
    return getNeighboursCircle(column, row, radius);
}

Bubbles GPMatrix::getNeighboursCross(const Bubble* bubble, std::int16_t radius) const {
    const auto [column, row] = tileOf(bubble);
    return getNeighboursCross(column, row, radius);
}

Bubbles GPMatrix::getNeighboursWheel(const Bubble* bubble, std::int16_t radius) const {
    const auto [column, row] = tileOf(bubble);
    return getNeighboursWheel(column, row, radius);
}

bool GPMatrix::isClosed(const Bubble* bubble) const {
    const auto [column, row] = tileOf(bubble);
    return isClosed(column, row);
}
