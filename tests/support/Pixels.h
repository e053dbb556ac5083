#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <ostream>

namespace engine {

void PrintTo(Rgba pixel, std::ostream* out);

} // namespace engine

namespace test {

class Driver;

// Matches a pixel whose red, green and blue are each within the tolerance:
// EXPECT_THAT(game.pixel({10, 10}), HasColor({255, 0, 0})).
testing::Matcher<engine::Rgba> HasColor(engine::Color color, int tolerance = 2);

// Where the node shows on the screen now, in the world's points: the box of the pixels that hiding it changes
// by more than a faint shadow would. Empty when nothing of it shows.
engine::Rect shownBoxOf(Driver& game, engine::Node& node);
// How many pixels of the screen the node shows on now, counted as for its box.
std::size_t shownAreaOf(Driver& game, engine::Node& node);

// Writes the image as it would be seen on a screen, which ignores alpha.
void savePng(const engine::Image& image, const std::filesystem::path& file);

} // namespace test
