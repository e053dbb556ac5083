#pragma once

#include "game/bubble/BubbleColor.h"

#include <cstdint>

enum class SpiderType : std::int16_t {
    None = 0,
    Little = 1,
    Generator = 2, // Breeds a little spider every sixth shot.
};

// The web over one bubble, as a rewind brings it back.
struct SpiderWebContext {
    std::int16_t webId = 0;
    std::int16_t counter = 0;
    SpiderType spiderType = SpiderType::None;
    BubbleColor spiderColor = BubbleColor::None;
    bool noWeb = true;
};
