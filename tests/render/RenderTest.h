#pragma once

#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "tests/support/Driver.h"
#include "tests/support/TempFolder.h"

#include <SDL_image.h>

namespace engine {

using test::HasColor;

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

inline Image filled(int width, int height, Color color, uint8_t alpha = kOpaque) {
    return {width, height, Rgba::straight(color, alpha)};
}

// Red and green above, blue and white below.
inline Image quarters(int side) {
    constexpr Color kColors[2][2]{{kRed, kGreen}, {kBlue, kWhite}};
    Image image{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            image.at(x, y) = Rgba::straight(kColors[2 * y / side][2 * x / side], kOpaque);
        }
    }
    return image;
}

// A blank black scene, at content scale 1 unless a test asks for a taller frame, and a folder for its assets.
class RenderTest : public testing::Test {
protected:
    explicit RenderTest(desktop::FrameSize size = {400, 300})
        : game{{.boot = test::Boot::Engine, .size = size}} {
        Files::setSearchPaths({assets.path()});
    }

    // The colours are taken as not premultiplied, as a PNG has them. Returns the name.
    std::string addPicture(const std::string& name, Image image) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            image.pixels.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(surface, (assets / name).c_str());
        SDL_FreeSurface(surface);
        return name;
    }

    // With its lower left corner at the point.
    template <typename T>
    T* place(T* node, Vec2 corner, Node* parent = nullptr) {
        node->setAnchorPoint(anchor::kBottomLeft);
        node->setPosition(corner);
        (parent ? parent : game.scene())->addChild(node);
        return node;
    }

    // One letter for each point: r, g, b, w, '.' for black, '?' for anything else.
    std::string colorsAt(std::initializer_list<glm::ivec2> points) {
        const Image frame = game.capture();
        std::string letters;
        for (const glm::ivec2& point : points) {
            const auto is = [&](Color color) {
                return HasColor(color).Matches(frame.at(point.x, frame.height - 1 - point.y));
            };
            letters += is(kRed)     ? 'r'
                       : is(kGreen) ? 'g'
                       : is(kBlue)  ? 'b'
                       : is(kWhite) ? 'w'
                       : is(kBlack) ? '.'
                                    : '?';
        }
        return letters;
    }

    // The box around everything that is not black.
    Rect litBox() {
        const Image frame = game.capture();
        Vec2 low{frame.width, frame.height};
        Vec2 high{0, 0};
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (const Rgba pixel = frame.at(x, frame.height - 1 - y); pixel.r + pixel.g + pixel.b > 0) {
                    low = glm::min(low, Vec2{x, y});
                    high = glm::max(high, Vec2{x + 1, y + 1});
                }
            }
        }
        return high.x > 0 ? Rect::between(low, high) : Rect{};
    }

    int drawCalls() {
        game.draw();
        return Renderer::getInstance().getDrawCount();
    }

    test::TempFolder assets;
    test::Driver game;
};

// The same at content scale 2.
class DenseRenderTest : public RenderTest {
protected:
    DenseRenderTest() : RenderTest({800, 720}) {}
};

} // namespace engine
