#pragma once

#include <cstdint>
#include <string>

namespace vyr {

// A product that the user owns.
struct Purchase {
    std::string id;
    int16_t quantity = 0;
    bool permanent = false;

    bool empty() const { return id.empty(); }
    bool operator==(const Purchase&) const = default;
};

} // namespace vyr
