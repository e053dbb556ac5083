#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface loadSurface(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream{
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    const bool isPicture = stream && (IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()));
    Surface surface{isPicture ? IMG_Load_RW(stream.get(), 0) : nullptr, SDL_FreeSurface};
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

} // namespace

Image::Image(int width, int height, Rgba fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    const Surface surface = loadSurface(bytes);
    if (!surface) {
        return std::nullopt;
    }
    Image image{surface->w, surface->h};
    const auto* row = static_cast<const std::byte*>(surface->pixels);
    for (int y = 0; y < image.height; ++y, row += surface->pitch) {
        std::memcpy(&image.at(0, y), row, image.width * sizeof(Rgba));
    }
    for (Rgba& pixel : image.pixels) {
        if (pixel.a != kOpaque) {
            pixel = Rgba::premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
        }
    }
    return image;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](Rgba pixel) { return pixel.a == kOpaque; });
}

} // namespace engine
