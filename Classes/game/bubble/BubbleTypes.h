#pragma once

#include "game/bubble/BubbleColor.h"

#include <cstdint>
#include <vector>

class Bubble;
using Bubbles = std::vector<Bubble*>;

// The kinds of bubble. Each value is the character that stands for the kind in a level's body.
enum class BubbleType : std::int16_t {
    None = 0, // An empty cell, or a flight that has ended.
    Minus = '-',
    Simple = '/',
    Stone = '6',
    Pandora = '7',
    StoneDouble = '8',
    Absorbing = 'A',
    BombRadius = 'B',
    IceDouble = 'I',
    Lightning = 'L',
    StoneBombDouble = 'O',
    Shield = 'S',
    IceBombDouble = 'W',
    Germ = 'a',
    Bomb = 'b',
    Timer = 'c',
    Tornado = 'd',
    Electric = 'e',
    Foggy = 'f',
    Chaotic = 'h',
    Ice = 'i',
    Ladybug = 'l',
    Firefly = 'm',
    TimerInver = 'n',
    StoneBomb = 'o',
    BombRow = 'q',
    StoneRow = 'r',
    Blot = 's',
    Ghost = 't',
    IceBomb = 'w',
    Double = 'x',
    Rubber = 'y',
    Wheel = 'z',
};

// The phases of a bubble's life.
enum class StateId : std::int32_t {
    None = 0,
    Idle = 1,
    Launched = 2,
    Dead = 3,
    Destroy = 4,
    Active = 5,
    Parking = 6,
    Falling = 7,
    Bonus = 8,
    CollectBonus = 9,
    ChangeColor = 10,
    LastRow = 11,
};

// What the field, the grid and other bubbles can tell a bubble.
enum class BubbleEvent : std::int16_t {
    Park = 1,               // A shot settles in this cell.
    NeighbourDestroyed = 2, // A touching bubble popped in a match.
    Hit = 3,                // A shot or an area effect struck it.
    Shoot = 4,              // The launcher fired.
    Fall = 5,
    Boundary = 6, // It reached the floor.
    TimerTick = 7,
    LastRow = 8, // The shot found no place, and drops away.
    Destroy = 9, // The bubble decides what that means: a stone only wears down.
    Kill = 10,   // No kind resists this.
    StopTimer = 11,
};

// The reward that a fallen bubble has turned into.
enum class BubbleBonus : std::int16_t {
    None = 0,
    Star = 1,
    Coins = 2,
    Shots = 3,
    PandoraStar = 4,
    Present = 5
};

// What a bubble adds to the score multiplier when it goes: 2, 3, 4, or 0 for nothing.
using Multiplier = std::int16_t;

// The cause of an event: the kind and colour of the other bubble, or the kind behind an area effect.
struct BubbleInfo {
    BubbleType type = BubbleType::None;
    BubbleColor color = BubbleColor::None;

    bool operator==(const BubbleInfo&) const = default;
};

// A cell of the grid. Rows count from the top.
struct CellTile {
    int column = 0;
    int row = 0;

    bool operator==(const CellTile&) const = default;
};
