/*
 * Breaks and measures a text with Pango at once, and leaves the glyphs to a painter that is handed
 * to the texture. A changed text or style goes through layOut, which typesets anew and replaces
 * the sprite's texture. The sizes in a style are multiplied by the content scale, so a font size
 * of 20 at a scale of 2 is set in 40 pixels.
 */
#include "engine/text/Label.h"

#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/Canvas.h"
#include "engine/text/FontLibrary.h"

#include <algorithm>

namespace engine {

namespace {

// A text that is broken into lines and measured. Everything here is in pixels.
class TypesetText {
public:
    TypesetText(const std::string& text, const TextStyle& style) : paragraph(nullptr, g_object_unref) {
        FontLibrary& fonts = FontLibrary::getInstance();
        paragraph =
            fonts.createParagraph(text, fonts.describe(style.font, style.fontSize * contentScale()).get());
        const Size box = style.box * contentScale();
        if (box.width > 0) {
            // Lines wrap between words, and a word too long for the width is broken between
            // characters.
            pango_layout_set_width(paragraph.get(), toSide(box.width) * PANGO_SCALE);
            pango_layout_set_wrap(paragraph.get(), PANGO_WRAP_WORD_CHAR);
        }
        constexpr std::array kAlignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
        pango_layout_set_alignment(paragraph.get(), kAlignments.at(static_cast<size_t>(style.hAlign)));
        // The extents depend on the font, the width and the alignment, so this comes last.
        place(box, style.vAlign);
    }

    int getWidth() const { return width; }
    int getHeight() const { return height; }

    Image paint() const {
        Canvas canvas{width, height};
        canvas.setColor(Rgba::straight(kWhite, kOpaque));
        canvas.write(paragraph.get(), {left, top});
        return canvas.finish();
    }

private:
    // At least 1, so that an empty text still gets a picture, and at most what a texture can hold.
    static int toSide(float pixels) {
        return static_cast<int>(
            std::lround(std::clamp(pixels, 1.0f, static_cast<float>(Texture::getMaxSize()))));
    }

    void place(Size box, VAlign vAlign) {
        PangoRectangle ink;
        PangoRectangle lines;
        pango_layout_get_pixel_extents(paragraph.get(), &ink, &lines);

        // Without a box there is room for glyphs that lean out of their line.
        const int inkStart = std::min(ink.x, lines.x);
        // Ink from -2 to 48 and a line from 0 to 45 give a width of 50 and a left of 2, which
        // brings the leaning glyph into the picture.
        const int inkEnd = std::max(ink.x + ink.width, lines.x + lines.width);
        width = toSide(box.width > 0 ? box.width : static_cast<float>(inkEnd - inkStart));
        left = box.width > 0 ? 0 : -inkStart;

        // Of several lines that do not fit, the first ones are shown, whatever the alignment.
        height = toSide(box.height > 0 ? box.height : static_cast<float>(lines.height));
        // With 100 pixels for lines of 60, spare is 40, and top is 20 when centred or 40 at the
        // bottom. A single line that is too tall keeps its alignment, with a negative top.
        const int spare = height - lines.height;
        const bool overflows = spare < 0 && pango_layout_get_line_count(paragraph.get()) > 1;
        if (!overflows && vAlign != VAlign::Top) {
            top = vAlign == VAlign::Center ? spare / 2 : spare;
        }
    }

    Paragraph paragraph;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

} // namespace

Label* Label::create(const std::string& text, const std::string& font, float fontSize, Size box,
                     HAlign hAlign, VAlign vAlign) {
    return create(text, TextStyle{font, fontSize, box, hAlign, vAlign});
}

Label* Label::create(const std::string& text, const TextStyle& style) {
    return engine::create<Label>(text, style);
}

bool Label::init(const std::string& initialText, const TextStyle& initialStyle) {
    text = initialText;
    style = initialStyle;
    layOut();
    return true;
}

void Label::setString(const std::string& value) {
    if (value != text) {
        text = value;
        layOut();
    }
}

void Label::setStyle(const TextStyle& value) {
    if (value != style) {
        style = value;
        layOut();
    }
}

void Label::layOut() {
    // The painter shares the typeset text, so it paints just what was measured, even if the label
    // has a new text by then.
    const auto typeset = std::make_shared<const TypesetText>(text, style);
    setTexture(Texture::fromPainter(typeset->getWidth(), typeset->getHeight(),
                                    [typeset] { return typeset->paint(); }));
}

} // namespace engine
