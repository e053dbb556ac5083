#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : uint8_t {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationColor,
    OneMinusDestinationColor,
    DestinationAlpha,
    OneMinusDestinationAlpha,
};

// The weights with which a new pixel and the one beneath it are added up.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

namespace blend {
// Plain transparency, for colours that are already multiplied by their alpha and for those that are not.
inline constexpr BlendFunc kPremultiplied{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kStraight{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
// Light: the first weighs it by its alpha, the second adds it as it is.
inline constexpr BlendFunc kAdditive{BlendFactor::SourceAlpha, BlendFactor::One};
inline constexpr BlendFunc kOneOne{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc kReplace{BlendFactor::One, BlendFactor::Zero};
inline constexpr BlendFunc kErase{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};
} // namespace blend

} // namespace engine
