/*
 * Answers the page library's questions about fonts and sizes, and paints its text, backgrounds and
 * borders. create_font() stores a Font and gives its address out as a handle; text_width(),
 * draw_text() and fontOf() turn that handle back into the Font. Measuring and painting go through
 * the same typeset(), so words take the room that layout gave them. The canvas travels the same
 * way, as an integer that is handed to the document's draw().
 */
#include "engine/web/PagePainter.h"

#include "engine/text/Canvas.h"

namespace engine {

namespace {

// How elements look before a page says otherwise. The form controls are empty boxes that WebPage fills.
constexpr const char* kDefaultStyle = R"(
    html, body, div, p, form, h1, h2, h3, h4, ul, ol, hr, center, section, header, footer { display: block }
    head, title, meta, link, style, script, input[type="hidden"] { display: none }
    html { color: black }
    body { margin: 8px }
    br { display: inline-block }
    center { text-align: center }
    p, ul, ol { margin: 1em 0 }
    ul, ol { padding-left: 2em }
    ol { list-style-type: decimal }
    li { display: list-item }
    h1, h2, h3, h4 { margin: 0.7em 0; font-weight: bold }
    h1 { font-size: 2em }
    h2 { font-size: 1.5em }
    h3 { font-size: 1.17em }
    b, strong, th { font-weight: bold }
    i, em { font-style: italic }
    u, a { text-decoration: underline }
    a { color: #1558b0 }
    small { font-size: 0.8em }
    hr { border-top: 1px solid gray }
    table { display: table; border-spacing: 2px }
    tbody { display: table-row-group }
    tr { display: table-row }
    td, th { display: table-cell; padding: 1px; vertical-align: middle }
    input, textarea, select, button {
        display: inline-block; vertical-align: middle; padding: 4px 8px;
        border: 1px solid gray; border-radius: 6px; background-color: white
    }
    input, select { width: 12em; height: 1.5em }
    textarea { width: 20em; height: 4.5em }
    input[type="checkbox"] { width: 1.2em; height: 1.2em; padding: 0 }
    input[type="submit"], button { background-color: #e4e4e4; text-align: center }
)";

// An estimate rather than a measurement: size 16 gives 8.48, which create_font() rounds to 8.
constexpr float kXHeightPerSize = 0.53f;

// The page library hands our own pointers back as integers.
Canvas& toCanvas(litehtml::uint_ptr handle) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the handle is a pointer we gave out
    return *reinterpret_cast<Canvas*>(handle);
}

// The integer must come from create_font(), as nothing here can check it.
const PagePainter::Font& toFont(litehtml::uint_ptr handle) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the handle is a pointer we gave out
    return *reinterpret_cast<const PagePainter::Font*>(handle);
}

Paragraph typeset(const char* text, litehtml::uint_ptr font) {
    return FontLibrary::getInstance().createParagraph(text, toFont(font).description.get());
}

float baselineOf(const Paragraph& paragraph) {
    // Pango counts in fractions of a unit, PANGO_SCALE to one.
    return static_cast<float>(pango_layout_get_baseline(paragraph.get())) / PANGO_SCALE;
}

// A font file among the families stands alone, since other faces fill in for it anyway.
std::string toFontName(std::string families) {
    // Quotes go first, or a quoted file name would not end in ".ttf". The list "'Title.ttf',
    // serif" becomes "Title.ttf", while "serif, monospace" is kept whole.
    std::erase_if(families, [](char letter) { return letter == '"' || letter == '\''; });
    const std::string first = families.substr(0, families.find(','));
    return first.ends_with(".ttf") ? first : families;
}

} // namespace

// Works only for elements of a document that a PagePainter has parsed, since the handle is taken
// to point to a Font.
const PagePainter::Font& PagePainter::fontOf(litehtml::element& element) {
    return toFont(element.get_font());
}

Rgba PagePainter::toRgba(const litehtml::web_color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

Rect PagePainter::toRect(const litehtml::position& box) {
    return {box.x, box.y, box.width, box.height};
}

// The document keeps pointers to this painter, to its context and to its fonts. The viewport
// should be set before, because the library asks for the media features while it parses.
litehtml::document::ptr PagePainter::parse(const std::string& html) {
    context.load_master_stylesheet(kDefaultStyle);
    return litehtml::document::createFromUTF8(html.c_str(), this, &context);
}

litehtml::uint_ptr PagePainter::create_font(const char* family, int size, int weight,
                                            litehtml::font_style style, unsigned decoration,
                                            litehtml::font_metrics* metrics) {
    const std::string name = toFontName(family);
    FontDescription description = FontLibrary::getInstance().describe(name, static_cast<float>(size));
    if (weight != PANGO_WEIGHT_NORMAL) {
        // CSS and Pango use the same numbers for weights, 400 being normal and 700 bold, so a cast
        // is enough.
        pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(weight));
    }
    if (style == litehtml::fontStyleItalic) {
        pango_font_description_set_style(description.get(), PANGO_STYLE_ITALIC);
    }
    // The Font has to be stored before the sample is set, because typeset() reaches it through the
    // handle. Its ascent is filled in from that sample.
    Font& font = *fonts.emplace_back(std::make_unique<Font>(
        Font{name, std::move(description), (decoration & litehtml::font_decoration_underline) != 0}));
    const auto handle = reinterpret_cast<litehtml::uint_ptr>(&font);

    const Paragraph sample = typeset("x", handle);
    font.ascent = baselineOf(sample);
    metrics->height = litehtml::round_f(measure(sample).height);
    metrics->ascent = litehtml::round_f(font.ascent);
    // Taken as the difference, so that ascent and descent add up to the height after rounding: a
    // height of 18.6 and an ascent of 14.4 give 19, 14 and 5.
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = litehtml::round_f(static_cast<float>(size) * kXHeightPerSize);
    // The underline is drawn word by word, so the spaces must be drawn as well or it would have
    // gaps.
    metrics->draw_spaces = font.underlined;
    return handle;
}

int PagePainter::text_width(const char* text, litehtml::uint_ptr font) {
    // Layout counts in whole pixels, so each piece of text is rounded by itself.
    return litehtml::round_f(measure(typeset(text, font)).width);
}

void PagePainter::draw_text(litehtml::uint_ptr canvas, const char* text, litehtml::uint_ptr font,
                            litehtml::web_color color, const litehtml::position& box) {
    // A word from a fallback face may have another ascent; it is the baselines that have to agree.
    const Paragraph word = typeset(text, font);
    // The ascent of the font's own "x", the same for each word in this font. With a box at y = 100
    // and an ascent of 14, the baseline is at 114; a word whose own baseline is 17 down starts at
    // 97.
    const float ascent = toFont(font).ascent;
    const float baseline = static_cast<float>(box.y) + ascent;
    toCanvas(canvas).setColor(toRgba(color));
    toCanvas(canvas).write(word.get(), {box.x, baseline - baselineOf(word)});
    if (toFont(font).underlined) {
        // A sixteenth of the ascent but at least one pixel: an ascent of 14 gives 1, one of 32
        // gives 2. The line starts twice that below the baseline and spans the width from layout,
        // so that neighbouring words join up.
        const float thickness = std::max(1.0f, ascent / 16);
        toCanvas(canvas).fill({box.x, baseline + 2 * thickness, box.width, thickness});
    }
}

void PagePainter::draw_list_marker(litehtml::uint_ptr canvas, const litehtml::list_marker& marker) {
    toCanvas(canvas).setColor(toRgba(marker.color));
    toCanvas(canvas).fill(toRect(marker.pos), static_cast<float>(marker.pos.width));
}

void PagePainter::draw_background(litehtml::uint_ptr canvas, const litehtml::background_paint& background) {
    toCanvas(canvas).setColor(toRgba(background.color));
    toCanvas(canvas).fill(toRect(background.clip_box),
                          static_cast<float>(background.border_radius.top_left_x));
}

// The borders are the ring between two outlines, in the colour of the widest.
void PagePainter::draw_borders(litehtml::uint_ptr canvas, const litehtml::borders& borders,
                               const litehtml::position& box, bool) {
    const std::array sides{&borders.left, &borders.top, &borders.right, &borders.bottom};
    const auto widthOf = [](const litehtml::border* side) {
        // The styles "none" and "hidden" come first in the enumeration; such a side counts as
        // having no width, whatever width it states.
        return side->style > litehtml::border_style_hidden ? side->width : 0;
    };
    // Among equally wide sides the first in the order above gives the colour.
    const litehtml::border* widest = std::ranges::max(sides, {}, widthOf);
    if (widthOf(widest) == 0) {
        return;
    }
    // Each side moves in by its own width, so a rule with only a top border of 1 leaves an inner
    // box that is 1 shorter, and the ring is a single line.
    const Rect inner =
        Rect::between({box.left() + widthOf(&borders.left), box.top() + widthOf(&borders.top)},
                      {box.right() - widthOf(&borders.right), box.bottom() - widthOf(&borders.bottom)});
    Canvas& surface = toCanvas(canvas);
    surface.setColor(toRgba(widest->color));
    // The inner outline goes into the path first, and the fill below adds the outer one. Under the
    // even-odd rule the area inside both is left out, so the background stays visible. An outer
    // radius of 6 with a border of 1 gives an inner radius of 5.
    surface.trace(inner, static_cast<float>(borders.radius.top_left_x - widest->width));
    cairo_set_fill_rule(surface.get(), CAIRO_FILL_RULE_EVEN_ODD);
    surface.fill(toRect(box), static_cast<float>(borders.radius.top_left_x));
}

void PagePainter::get_client_rect(litehtml::position& client) const {
    // The library works in whole pixels, so any fraction of the viewport is cut off.
    client = {0, 0, static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
}

void PagePainter::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = static_cast<int>(viewport.width);
    media.height = media.device_height = static_cast<int>(viewport.height);
}

} // namespace engine
