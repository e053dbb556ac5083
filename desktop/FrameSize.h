#pragma once

#include <string_view>

namespace desktop {

// The size of the game's picture, in pixels.
struct FrameSize {
    int width = 1280;
    int height = 720;

    // Reads "WxH". The game is played in landscape, so the longer side becomes the width.
    // Throws std::invalid_argument for any other text, and for a side that is absurdly short or long.
    static FrameSize parse(std::string_view text);

    bool operator==(const FrameSize&) const = default;
};

} // namespace desktop
