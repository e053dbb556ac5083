#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

// A stage's marker on the butterfly map: dark until the stage is reached, and glowing while it is next.
class ButterflyObelisk : public engine::Node {
public:
    // The number is 0 for a stage that has not been reached.
    static ButterflyObelisk* create(std::uint16_t number, bool current);
    bool init(std::uint16_t number, bool current);
};
