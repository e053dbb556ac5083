#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

// The tilted heart that shows for how many whole hours lives are unlimited.
class TZUnlimitedLivesMark : public engine::Node {
public:
    static TZUnlimitedLivesMark* create(std::int64_t seconds);

    bool init(std::int64_t seconds);
};
