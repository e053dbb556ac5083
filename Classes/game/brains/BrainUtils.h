#pragma once

#include "game/bubble/BubbleTypes.h"

class BrainBase;

// Knows the brain of every kind of bubble.
class BrainUtils {
public:
    // Null for a code that is no kind.
    static BrainBase* create(Bubble* bubble, BubbleType type);
    static bool isKnown(BubbleType type);
};
