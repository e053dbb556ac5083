#pragma once

// The game's font files, and the scaling of font sizes.
class Fonts {
public:
    static constexpr const char* DEFAULT = "TZMobile-MediumCondensed.ttf";
    // For the legal and account windows.
    static constexpr const char* NOTO_BOLD = "fonts/NotoSans-Bold.ttf";
    static constexpr const char* NOTO_REGULAR = "fonts/NotoSans-Regular.ttf";

    // From design pixels to points.
    static float getSize(float size);
};
