#pragma once

#include "game/bubble/BubbleTypes.h"

#include <string>

// What a bubble turns into on the floor, and how that looks on its way to the player's counters.
struct Reward {
    BubbleBonus bonus = BubbleBonus::None;
    int points = 0;
    // The colour of a spare shot.
    BubbleColor shotColor = BubbleColor::None;
    std::string picture;
    // One of three looks, which has no bearing on the worth.
    int look = 0;

    // A pandora is always a large star. Anything else is left to luck.
    static Reward draw(BubbleType fallen);
    // Puts the reward's picture and points in place of the bubble's.
    void dress(Bubble& bubble) const;

    // After its one bounce, the reward hovers over the floor.
    static void land(Bubble& bubble);
    static void sendToCounter(Bubble& bubble);
};
