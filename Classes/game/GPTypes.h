#pragma once

// Where a level attempt stands. The level scene acts on it once a frame.
enum class GPState : int {
    Start = 0,
    Stop = 1,             // Lost or left: the field is being cleared.
    FinishingFlights = 2, // Complete, but bubbles are still in the air.
    Counting = 3,         // Spare shots and the multiplier are being turned into points.
    Playing = 4,
    Waiting = 5, // A dialog decides what comes next.
    OutOfShots = 6,
    PandoraHit = 7,
    Tutorial = 8,
};

// How an attempt ended. Only `Won` is a win.
enum class GPMessage : int { None = 0, OutOfShots = 1, Won = 2, PandoraHit = 3, NoKeys = 4, Left = 5 };

// Places on the level screen that tutorials point at and rewards fly to.
enum class GPNodeId : int {
    Pandora = 0,
    Launcher = 1,
    NextBubble = 2,
    Lives = 3,
    Score = 4,
    Coins = 5,
    Shots = 6,
    Goal = 7,
    Multimeter = 8,
};

enum class GPSoundId : int { Reward = 0 };

// The two ways to aim.
enum class GPMovement : int {
    Touch = 0,  // The aim follows the finger, and lifting it shoots.
    Rotate = 1, // Dragging turns the aim, and a tap shoots.
};
