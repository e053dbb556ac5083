#pragma once

#include "game/bubble/BubbleTypes.h"
#include "game/creatures/SpiderWebContext.h"
#include "state/shop/BusterType.h"
#include "utils/Params.h"

// One bubble, as a rewind brings it back. Its place and its motion are not part of it.
struct BubbleContext {
    BubbleType type = BubbleType::None;
    BubbleColor color = BubbleColor::None;
    BusterType buster = BusterType::None;
    Multiplier multiplier = 0;
    SpiderWebContext web;
    StateId state = StateId::None;
    Params brain;
};
