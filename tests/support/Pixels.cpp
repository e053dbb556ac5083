/*
 * Checks what is really on the screen by its pixels. A node's visible points are found by
 * capturing the scene with and without it and comparing the two images; its box and area are both
 * worked out from those points. Colours can be matched with a tolerance, and an image can be
 * written to a PNG file.
 */
#include "tests/support/Pixels.h"

#include "tests/support/Driver.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <vector>

// GoogleTest finds this printer through the namespace of the argument, so it has to be in engine.
void engine::PrintTo(Rgba pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, alpha {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace test {
namespace {

MATCHER_P2(IsWithin, color, tolerance,
           fmt::format("is {}within {} of ({}, {}, {})", negation ? "not " : "", tolerance, color.r, color.g,
                       color.b)) {
    // Each channel is compared on its own, the tolerance itself still passes, and alpha is
    // ignored.
    return std::abs(arg.r - color.r) <= tolerance && std::abs(arg.g - color.g) <= tolerance &&
           std::abs(arg.b - color.b) <= tolerance;
}

} // namespace

testing::Matcher<engine::Rgba> HasColor(engine::Color color, int tolerance) {
    return IsWithin(color, tolerance);
}

namespace {

// The points of the screen, in the world's points, where the node shows now: the pixels that hiding it
// changes by more than a faint shadow would.
std::vector<glm::ivec2> shownPointsOf(Driver& game, engine::Node& node) {
    // Of 255 in any channel. A soft shadow's rim changes less.
    constexpr int kVisibleChange = 48;
    game.settlePicture();
    const engine::Image shown = game.capture();
    // The node may have been hidden already, so its former state is put back. In that case the two
    // captures show no difference due to it.
    const bool wasVisible = node.isVisible();
    node.setVisible(false);
    const engine::Image hidden = game.capture();
    node.setVisible(wasVisible);

    std::vector<glm::ivec2> points;
    for (int row = 0; row < shown.height; ++row) {
        for (int x = 0; x < shown.width; ++x) {
            const engine::Rgba a = shown.pixels[static_cast<std::size_t>(row) * shown.width + x];
            const engine::Rgba b = hidden.pixels[static_cast<std::size_t>(row) * shown.width + x];
            // The largest change of one channel decides. From (200, 100, 50) to (190, 40, 50) the
            // changes are 10, 60 and 0, so 60 counts and the point is shown.
            const int change = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (change > kVisibleChange) {
                // The capture runs from the top, the world from the bottom.
                points.push_back({x, shown.height - 1 - row});
            }
        }
    }
    return points;
}

} // namespace

engine::Rect shownBoxOf(Driver& game, engine::Node& node) {
    const std::vector<glm::ivec2> points = shownPointsOf(game, node);
    // A node that shows nowhere gets an empty box, and front() below needs at least one point.
    if (points.empty()) {
        return {};
    }
    glm::ivec2 low = points.front();
    glm::ivec2 high = points.front();
    for (const glm::ivec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Both ends are pixels that belong to the box, hence the 1: from x 10 to x 14 the width is 5.
    return {low.x, low.y, high.x + 1 - low.x, high.y + 1 - low.y};
}

// Counts the changed pixels alone, so gaps in the node and parts covered by others add nothing.
std::size_t shownAreaOf(Driver& game, engine::Node& node) {
    return shownPointsOf(game, node).size();
}

void savePng(const engine::Image& image, const std::filesystem::path& file) {
    std::vector<engine::Rgba> pixels = image.pixels;
    for (engine::Rgba& pixel : pixels) {
        // Works on a copy, so the caller's image keeps its alpha.
        pixel.a = engine::kOpaque;
    }
    constexpr int kPixelBytes = sizeof(engine::Rgba);
    // The surface uses the pixel vector's memory without copying it. The vector is declared first
    // and so outlives the surface.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, kPixelBytes * CHAR_BIT,
                                           image.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace test
