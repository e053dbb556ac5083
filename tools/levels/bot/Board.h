#pragma once

#include "game/bubble/BubbleTypes.h"

#include <optional>

class GPMatrix;

namespace bot {

// Where a shot ends, in cell indices.
struct Landing {
    // None for a shot that is lost.
    std::optional<int> cell;
    // The bubble that it strikes, if that is of a kind which answers a hit.
    std::optional<int> struck;
    // Off the walls and the top, before it strikes.
    int bounces = 0;

    bool operator==(const Landing&) const = default;
};

// The grid as the next shot will find it, in a form that is cheap to copy and to try shots on. It knows the
// rules as well as a player does: what is left to chance, it does not foresee.
class Board {
public:
    struct Cell {
        BubbleType type = BubbleType::None;
        // One bit for each colour that it matches.
        std::uint8_t colors = 0;
        bool passable = false;
        bool spider = false;
        std::optional<std::int16_t> web;

        bool isEmpty() const { return type == BubbleType::None; }
    };

    explicit Board(const GPMatrix& grid);

    int size() const { return static_cast<int>(cells.size()); }
    const Cell& operator[](int index) const { return cells[index]; }

    // Follows a shot at this angle.
    Landing trace(float angle) const;
    // Plays a shot out, down to the fall of what it cuts loose. Whether it made a match.
    bool shoot(const Landing& landing, BubbleColor color);

private:
    void turnWheels();
    std::optional<int> findTouched(int index, float x, float y) const;
    bool match(int index);
    void pop(const std::vector<int>& group, std::uint8_t color);
    void blast(int index);
    void popRow(int index);
    void dropLoose();

    const GPMatrix* grid;
    std::vector<Cell> cells;
};

} // namespace bot
