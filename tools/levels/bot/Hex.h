#pragma once

#include "game/field/GPMatrix.h"

#include <array>
#include <cstdlib>

// The grid's geometry on plain cell indices, for work on a copy of it.
namespace hex {

inline constexpr int kColumns = GPMatrix::kColumns;

inline int rowOf(int index) {
    return index / kColumns;
}

// Visits the cells that touch one, in the grid's own order: above, beside, below.
template <typename Visit>
void forNeighbours(int index, int cellCount, Visit visit) {
    const int row = rowOf(index);
    const int shift = row % 2;
    const std::array<CellTile, 6> steps{
        {{shift - 1, -1}, {shift, -1}, {-1, 0}, {1, 0}, {shift - 1, 1}, {shift, 1}}};
    for (const CellTile step : steps) {
        const int column = index % kColumns + step.column;
        const int neighbour = GPMatrix::tileToIndex(column, row + step.row);
        if (column >= 0 && column < kColumns && neighbour >= 0 && neighbour < cellCount) {
            visit(neighbour);
        }
    }
}

// The start, and all that is joined to it by cells that pass the test. Each is marked in `seen`, and cells
// that are marked already are left out.
template <typename Test>
std::vector<int> flood(int start, std::vector<char>& seen, Test passes) {
    std::vector<int> found{start};
    seen[start] = true;
    for (std::size_t next = 0; next < found.size(); ++next) {
        forNeighbours(found[next], static_cast<int>(seen.size()), [&](int neighbour) {
            if (!seen[neighbour] && passes(neighbour)) {
                seen[neighbour] = true;
                found.push_back(neighbour);
            }
        });
    }
    return found;
}

// For each cell, whether a chain of filled cells joins it to the top row.
template <typename Test>
std::vector<char> hanging(int cellCount, Test isFilled) {
    std::vector<char> seen(cellCount);
    for (int root = 0; root < kColumns; ++root) {
        if (!seen[root] && isFilled(root)) {
            flood(root, seen, isFilled);
        }
    }
    return seen;
}

// In steps from cell to cell.
inline int distance(int from, int to) {
    const auto halfCellsAcross = [](int index) { return 2 * (index % kColumns) + rowOf(index) % 2; };
    const int down = std::abs(rowOf(from) - rowOf(to));
    return down + std::max(0, (std::abs(halfCellsAcross(from) - halfCellsAcross(to)) - down) / 2);
}

} // namespace hex
