#pragma once

#include <optional>
#include <string_view>

namespace desktop {

// The size of the game's picture, in pixels.
struct FrameSize {
    static constexpr int kShortestSide = 240;
    static constexpr int kLongestSide = 8192;

    int width = 1280;
    int height = 720;

    // Reads "WxH". The game is played in landscape, so the longer side becomes the width.
    static std::optional<FrameSize> parse(std::string_view text);

    bool operator==(const FrameSize&) const = default;
};

} // namespace desktop
