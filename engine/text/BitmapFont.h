#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

// A text .fnt file with its one page of pictures. Measures are in points, with y down from the line's top.
class BitmapFont {
public:
    struct Glyph {
        Rect picture;
        Vec2 offset{0, 0};
        float advance = 0;
    };

    // Shared for as long as anyone holds it. Null when the file or its picture is missing.
    static std::shared_ptr<const BitmapFont> load(const std::string& file);

    Texture* getTexture() const { return texture; }
    float getLineHeight() const { return lineHeight; }
    const Glyph* findGlyph(char32_t character) const;
    float getKerning(char32_t first, char32_t second) const;

private:
    void readLine(const std::string& line, const std::string& fontPath);

    Ref<Texture> texture;
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

} // namespace engine
