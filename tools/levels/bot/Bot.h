#pragma once

class GPCore;

// A player of levels, about as good as an attentive person: it looks one shot ahead, swaps when that pays,
// prefers a wide opening to a narrow one, and uses no boosters. It only decides; its caller makes the move.
namespace bot {

struct Move {
    // Change places with the next bubble first.
    bool swap = false;
    // The way that the shot is to fly, in the field's degrees.
    int angle = 90;
};

// Whether the last shot has landed, the grid is at rest and the launcher would fire.
bool canMove(const GPCore& level);
// The same level in the same state always gets the same move.
Move chooseMove(const GPCore& level);
// The angle to ask for, so that the shot flies as the move says even while the aim is reversed.
float aimFor(const GPCore& level, Move move);

} // namespace bot
