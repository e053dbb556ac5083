#include "map/MainMap.h"
#include "state/GState.h"
#include "tests/support/Level.h"
#include "tests/support/TempFolder.h"

#include <fmt/format.h>

// The whole game's picture, drawn again after the GL context is lost and drawn with the smaller art.
namespace test {
namespace {

constexpr char kMap[] = "map";
constexpr char kLevel[] = "level";

const LevelSketch kSketch{
    .rows = {"1122334455112233", "1223344551122331", "227334475511.723", "2334455112..3344"}, .shots = 24};

// A returning player's map, or a level in play, with nothing left moving that a redraw could not repeat.
void showScreen(Driver& game, std::string_view screen) {
    if (screen == kMap) {
        GState::getInstance()->setMapFirstStart(false);
        game.showScene(MainMap::scene(0, 0));
        game.wait(1.5);
    } else {
        Level level{game, kSketch};
        level.wait(1.5);
    }
    game.settlePicture();
}

// The share of pixels whose colour differs by more than a little, in any channel.
double shareThatDiffers(const engine::Image& one, const engine::Image& other) {
    EXPECT_EQ(one.width, other.width);
    EXPECT_EQ(one.height, other.height);
    constexpr int kSlack = 24;
    std::size_t differing = 0;
    const std::size_t count = std::min(one.pixels.size(), other.pixels.size());
    for (std::size_t index = 0; index < count; ++index) {
        const engine::Rgba a = one.pixels[index];
        const engine::Rgba b = other.pixels[index];
        differing +=
            std::abs(a.r - b.r) > kSlack || std::abs(a.g - b.g) > kSlack || std::abs(a.b - b.b) > kSlack;
    }
    return count == 0 ? 1 : static_cast<double>(differing) / static_cast<double>(count);
}

// The part of the picture between these fractions of its width and of its height from the top.
struct Box {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

// The box of a picture of the given size, with its rows taken from `shift` rows further down, each square of
// `block` pixels averaged into one, so that art drawn from other pixels but in the same place matches.
engine::Image cropped(const engine::Image& image, Box box, engine::Size size, int shift = 0, int block = 1) {
    const int left = static_cast<int>(box.left * size.width);
    const int top = static_cast<int>(box.top * size.height);
    engine::Image part{(static_cast<int>(box.right * size.width) - left) / block,
                       (static_cast<int>(box.bottom * size.height) - top) / block};
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            for (int dy = 0; dy < block; ++dy) {
                for (int dx = 0; dx < block; ++dx) {
                    const engine::Rgba pixel = image.at(left + x * block + dx, top + y * block + dy + shift);
                    r += pixel.r;
                    g += pixel.g;
                    b += pixel.b;
                }
            }
            const int count = block * block;
            part.at(x, y) = {static_cast<std::uint8_t>(r / count), static_cast<std::uint8_t>(g / count),
                             static_cast<std::uint8_t>(b / count), 255};
        }
    }
    return part;
}

class Redraw : public testing::TestWithParam<const char*> {};

TEST_P(Redraw, ALostContextGivesBackTheSamePicture) {
    Driver game{seasoned({.lastLevel = 20, .events = false})};
    showScreen(game, GetParam());
    const engine::Image before = game.capture();

    game.loseContext();
    const engine::Image after = game.capture();
    game.saveScreenshot(dataFolder() / fmt::format("{}-new-context.png", GetParam()));
    EXPECT_LT(shareThatDiffers(before, after), 0.001);
}

// Screens up to 700 pixels high get art of half the size, which must be placed and scaled as the full art is.
TEST_P(Redraw, TheSmallArtDrawsWhatTheFullArtDraws) {
    for (const int height : {700, 701}) {
        phase([&] {
            Driver game{seasoned({.lastLevel = 20, .events = false},
                                 {.boot = Boot::BlankScene, .size = {1400, height}})};
            EXPECT_EQ(engine::contentScale(), height > 700 ? 2 : 1);
            showScreen(game, GetParam());
            game.saveScreenshot(dataFolder() / fmt::format("{}-{}.png", GetParam(), height));
        });
    }
    const auto small = engine::Image::decode(readFile(dataFolder() / fmt::format("{}-700.png", GetParam())));
    const auto full = engine::Image::decode(readFile(dataFolder() / fmt::format("{}-701.png", GetParam())));
    ASSERT_TRUE(small && full);
    // The level's side panels keep a margin that grows with the art, and the second start has a life less:
    // the field is what must match there.
    const Box box =
        GetParam() == std::string_view{kMap} ? Box{} : Box{.left = 0.21f, .right = 0.79f, .bottom = 0.8f};
    // The extra row lies at the top or at the bottom, depending on what a screen is anchored to.
    const engine::Size size(static_cast<float>(small->width), static_cast<float>(small->height));
    constexpr int kBlock = 4;
    const engine::Image expected = cropped(*small, box, size, 0, kBlock);
    EXPECT_LT(std::min(shareThatDiffers(expected, cropped(*full, box, size, 0, kBlock)),
                       shareThatDiffers(expected, cropped(*full, box, size, 1, kBlock))),
              0.03);
}

INSTANTIATE_TEST_SUITE_P(Screens, Redraw, testing::Values(kMap, kLevel));

} // namespace
} // namespace test
