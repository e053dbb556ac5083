/*
 * Turns the bytes of picture files into premultiplied pixels, or reads only their size from the
 * header. Decoding goes through SDL_image and then copies and weighs the pixels; measuring parses
 * the bytes by hand, as PNG first and then as JPEG. The scans for opacity and painted area work on
 * the finished pixels.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The stream reads straight from `bytes` without copying them. Empty input gives no stream, and so
// no surface.
Surface loadSurface(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream{
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    const bool isPicture = stream && (IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()));
    // Both checks put the stream back where it was, so loading begins at the first byte. The 0
    // leaves closing it to `stream`.
    Surface surface{isPicture ? IMG_Load_RW(stream.get(), 0) : nullptr, SDL_FreeSurface};
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The old surface is freed only after the conversion has read it; a failed conversion
        // leaves null.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

// Big-endian, as both formats store their numbers.
int readNumber(std::string_view bytes, std::size_t at, std::size_t length) {
    // The bytes 0x02 0x80 give 2 * 256 + 128 = 640. Four bytes with the top bit set come out
    // negative, which measure turns away.
    int number = 0;
    for (std::size_t i = 0; i < length; ++i) {
        number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return number;
}

// The signature, then the header chunk's length and name, then its width and height.
std::optional<Image::Dimensions> measurePng(std::string_view bytes) {
    // The length is spelled out because the literal holds zero bytes, at which it would otherwise
    // end.
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    constexpr std::size_t kNumberLength = 4;
    if (bytes.size() < kStart.size() + 2 * kNumberLength || !bytes.starts_with(kStart)) {
        return std::nullopt;
    }
    return Image::Dimensions{readNumber(bytes, kStart.size(), kNumberLength),
                             readNumber(bytes, kStart.size() + kNumberLength, kNumberLength)};
}

bool isFrameStart(unsigned char marker) {
    constexpr unsigned char kFirst = 0xc0;
    constexpr unsigned char kLast = 0xcf;
    // Among these, 0xc4, 0xc8 and 0xcc mark tables, not frames.
    return marker >= kFirst && marker <= kLast && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the segments up to the frame's start, which holds the precision, the height and the width.
std::optional<Image::Dimensions> measureJpeg(std::string_view bytes) {
    constexpr std::string_view kStart{"\xff\xd8", 2};
    constexpr std::size_t kFrameHeader = 7;
    constexpr unsigned char kStandalone = 0x01;
    constexpr unsigned char kFirstRestart = 0xd0;
    constexpr unsigned char kLastRestart = 0xd7;
    if (!bytes.starts_with(kStart)) {
        return std::nullopt;
    }
    for (std::size_t at = kStart.size(); at + 4 <= bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != 0xff) {
            return std::nullopt;
        }
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xff) {
            ++at; // Fill.
            continue;
        }
        if (marker == kStandalone || (marker >= kFirstRestart && marker <= kLastRestart)) {
            at += 2; // No length follows.
            continue;
        }
        const std::size_t length = readNumber(bytes, at + 2, 2);
        if (isFrameStart(marker)) {
            if (length < kFrameHeader || at + 2 + kFrameHeader > bytes.size()) {
                return std::nullopt;
            }
            // Counted from the marker's 0xff: two bytes of marker, two of length and one of
            // precision, then the height at 5 and the width at 7.
            return Image::Dimensions{readNumber(bytes, at + 7, 2), readNumber(bytes, at + 5, 2)};
        }
        // The length counts its own two bytes but not the marker's, so a segment at 2 with length
        // 16 is followed by one at 20. Even a length of 0 moves ahead, so the loop ends.
        at += 2 + length;
    }
    return std::nullopt;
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
    // The surface may pad its rows, so they are copied one by one, a pitch apart.
    for (int y = 0; y < image.height; ++y, row += surface->pitch) {
        std::memcpy(&image.at(0, y), row, image.width * sizeof(Rgba));
    }
    for (Rgba& pixel : image.pixels) {
        // Weighing by 255 would give the same value back. At alpha 128, 200 becomes (25600 + 127)
        // / 255 = 100.
        if (pixel.a != kOpaque) {
            pixel = Rgba::premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
        }
    }
    return image;
}

std::optional<Image::Dimensions> Image::measure(std::string_view bytes) {
    auto size = measurePng(bytes);
    size = size ? size : measureJpeg(bytes);
    if (size && (size->width <= 0 || size->height <= 0)) {
        return std::nullopt;
    }
    return size;
}

// With one painted pixel at (1, 2) in a 4 by 4 image, the edges are 1 to 2 across and 2 to 3 down.
// The margin makes that (0, 1) to (3, 4), or (0, 0.25) to (0.75, 1) as shares. Paint at the border
// gives results below 0 or above 1.
Rect Image::findPaintedArea() const {
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        int first = 0;
        while (first < width && at(first, y) == Rgba{}) {
            ++first;
        }
        if (first == width) {
            continue;
        }
        int end = width;
        // Pixels left of `right` could not widen the area, so the scan stops there.
        while (end > right && at(end - 1, y) == Rgba{}) {
            --end;
        }
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (top >= bottom) {
        return {};
    }
    const Vec2 size{width, height};
    return Rect::between(Vec2{left - 1, top - 1} / size, Vec2{right + 1, bottom + 1} / size);
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](Rgba pixel) { return pixel.a == kOpaque; });
}

} // namespace engine
