#pragma once

#include "engine/actions/Action.h"
#include "game/bubble/BubbleTypes.h"
#include "state/shop/BusterType.h"

#include <string>

namespace engine {
class Sprite;
}

// Names the bubbles' pictures and builds their animations. Where there is none, the answer is empty or null.
class BubbleUtils {
public:
    // Between the colours and the digits that stand for their plain bubbles in a level's body.
    static BubbleType getTypeByColor(BubbleColor color, BubbleType fallback);
    static BubbleColor getColorByType(BubbleType type, BubbleColor fallback);

    static std::string getBubbleBuster(BusterType buster);
    static std::string getBubbleMultiplier(Multiplier multiplier);

    static engine::ActionPtr getBubbleExplosion(BubbleType type, BubbleColor color, float frameDelay,
                                                bool restoreOriginalFrame = true, int loops = 1);
    // No kind has a standing effect of its own.
    static engine::ActionPtr getBubbleEffect(BubbleType /*type*/) { return nullptr; }
    static engine::ActionPtr getBusterEffect(BusterType buster, float frameDelay, bool restoreOriginalFrame,
                                             int loops);
    static engine::ActionPtr getMultiplierEffect(Multiplier multiplier, float frameDelay,
                                                 bool restoreOriginalFrame, int loops);
    // The glint that gives a ghost away while it looks like a plain bubble.
    static engine::Sprite* getChostBlick();
};
