#pragma once

#include <cstdint>

namespace vyr {

// A present from the backend itself.
struct Reward {
    enum class Type : int32_t { NONE = 0, FULL_LIVES = 1, CURRENCY = 2 };

    Type type = Type::NONE;
};

} // namespace vyr
