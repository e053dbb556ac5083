#pragma once

#include <cstdint>

namespace engine {

// A colour without opacity, which nodes keep apart.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr uint8_t kOpaque = 255;

} // namespace engine
