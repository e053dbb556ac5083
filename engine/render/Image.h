#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A colour with its alpha, laid out as GL reads it.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static constexpr Rgba straight(Color color, uint8_t alpha) { return {color.r, color.g, color.b, alpha}; }
    static constexpr Rgba premultiplied(Color color, uint8_t alpha) {
        const auto weigh = [alpha](uint8_t value) {
            return static_cast<uint8_t>((value * alpha + 127) / 255);
        };
        return {weigh(color.r), weigh(color.g), weigh(color.b), alpha};
    }

    constexpr bool operator==(const Rgba&) const = default;
};

// Pixels in memory: rows from the top down, colours multiplied by their alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Image() = default;
    Image(int width, int height, Rgba fill = {});

    struct Dimensions {
        int width = 0;
        int height = 0;
    };

    // From the bytes of a PNG or JPEG file; nothing if they are neither.
    static std::optional<Image> decode(std::string_view bytes);
    // The size in pixels that a PNG or JPEG file gives in its header, without decoding it. Nothing if the
    // header cannot be read, which decode may yet manage.
    static std::optional<Dimensions> measure(std::string_view bytes);

    Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Rgba at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool isOpaque() const;
    // In texture coordinates, the part outside which every pixel is transparent, with a margin of one pixel
    // over which interpolation fades the edge out.
    Rect findPaintedArea() const;
};

} // namespace engine
