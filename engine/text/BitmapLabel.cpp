/*
 * Turns a string into a list of placed glyph rectangles once, then draws that list each frame.
 * init() and setString() store the text and call layOut(), which needs the font to be loaded and
 * also sets the node's size; draw() adds only the current colour and opacity, so changing those
 * needs no new layout.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile) {
    return engine::create<BitmapLabel>(text, fontFile);
}

bool BitmapLabel::init(const std::string& initialText, const std::string& fontFile) {
    font = BitmapFont::load(fontFile);
    if (!font) {
        return false;
    }
    text = initialText;
    setAnchorPoint(anchor::kCenter);
    layOut();
    return true;
}

void BitmapLabel::setString(const std::string& value) {
    if (value != text) {
        text = value;
        layOut();
    }
}

void BitmapLabel::layOut() {
    glyphs.clear();
    // An empty text still counts as one line and so keeps its height.
    const auto lineCount = static_cast<float>(std::ranges::count(text, '\n') + 1);
    Size size{0, lineCount * font->getLineHeight()};
    // The pen starts at the top left of the block and moves down, as y points up in node space.
    Vec2 pen{0, size.height};
    char32_t previous = 0;
    for (const char32_t character : utf8::decode(text)) {
        if (character == '\n') {
            pen = {0, pen.y - font->getLineHeight()};
        } else if (const BitmapFont::Glyph* glyph = font->findGlyph(character)) {
            pen.x += font->getKerning(previous, character);
            const Size glyphSize = glyph->picture.size;
            // The font measures down from the line's top, hence the subtractions: with the pen at
            // 40, an offset of 5 and a height of 20, the bottom edge is at 15.
            const Rect rect{{pen.x + glyph->offset.x, pen.y - glyph->offset.y - glyphSize.height}, glyphSize};
            glyphs.push_back({rect, font->getTexture()->toTexCoords(glyph->picture)});
            pen.x += glyph->advance;
            // A picture may reach past its advance, so the farther of the two edges counts.
            size.width = std::max({size.width, pen.x, rect.maxX()});
        }
        // Also updated for line breaks and characters the font lacks, so kerning is not applied
        // across them.
        previous = character;
    }
    setContentSize(size);
}

void BitmapLabel::draw() {
    Texture* texture = font->getTexture();
    const Material material{.texture = texture, .blend = texture->getDefaultBlendFunc()};
    const Rgba tint = texture->getVertexColor(getDisplayedColor(), getDisplayedOpacity());
    for (const PlacedGlyph& glyph : glyphs) {
        Renderer::getInstance().drawQuad(material, glyph.rect, glyph.texCoords, tint);
    }
}

} // namespace engine
