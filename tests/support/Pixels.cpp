#include "tests/support/Pixels.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <climits>

void engine::PrintTo(Rgba pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, alpha {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace test {
namespace {

MATCHER_P2(IsWithin, color, tolerance,
           fmt::format("is {}within {} of ({}, {}, {})", negation ? "not " : "", tolerance, color.r, color.g,
                       color.b)) {
    return std::abs(arg.r - color.r) <= tolerance && std::abs(arg.g - color.g) <= tolerance &&
           std::abs(arg.b - color.b) <= tolerance;
}

} // namespace

testing::Matcher<engine::Rgba> HasColor(engine::Color color, int tolerance) {
    return IsWithin(color, tolerance);
}

void savePng(const engine::Image& image, const std::filesystem::path& file) {
    std::vector<engine::Rgba> pixels = image.pixels;
    for (engine::Rgba& pixel : pixels) {
        pixel.a = engine::kOpaque;
    }
    constexpr int kPixelBytes = sizeof(engine::Rgba);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, kPixelBytes * CHAR_BIT,
                                           image.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace test
