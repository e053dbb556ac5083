/*
 * Implements the page library's host interface for a page without outside resources. A caller sets
 * the viewport, parses the page, lays it out and then draws it, and the library calls back into
 * the overrides at each stage. Requests for features that are not supported have empty bodies,
 * which leave their output arguments as they were passed in.
 */
#pragma once

#include "engine/render/Image.h"
#include "engine/text/FontLibrary.h"

#include <litehtml/litehtml.h>

namespace engine {

// What litehtml needs from its host: measuring text, and painting on the Canvas that is handed to its draw().
// Boxes have plain colours and one corner radius; pictures and style sheets from elsewhere are left out.
class PagePainter final : public litehtml::document_container {
public:
    // What a font handle of litehtml points to.
    struct Font {
        // As cleaned of quotes; FormControl hands it to text fields so that they match the page.
        std::string family;
        FontDescription description;
        // Kept apart from the description because draw_text() draws the line itself.
        bool underlined = false;
        // Distance from the top of a line to the baseline, not rounded, unlike the metrics given
        // to the library.
        float ascent = 0;
    };

    static const Font& fontOf(litehtml::element& element);
    static Rgba toRgba(const litehtml::web_color& color);
    static Rect toRect(const litehtml::position& box);

    // The document must not outlive the painter.
    litehtml::document::ptr parse(const std::string& html);
    // Takes effect when the library next asks, so it belongs before parsing or layout.
    void setViewport(Size size) { viewport = size; }

    litehtml::uint_ptr create_font(const char* family, int size, int weight, litehtml::font_style style,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    // Fonts stay until the painter goes, so a handle remains valid even after the library has
    // given it up.
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const char* text, litehtml::uint_ptr font) override;
    // At 96 pixels to 72 points, 12 points make 16 pixels; 10 points make 13, as the fraction is
    // dropped.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void transform_text(std::string&, litehtml::text_transform) override {}

    void draw_text(litehtml::uint_ptr canvas, const char* text, litehtml::uint_ptr font,
                   litehtml::web_color color, const litehtml::position& box) override;
    void draw_list_marker(litehtml::uint_ptr canvas, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr canvas, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr canvas, const litehtml::borders& borders,
                      const litehtml::position& box, bool root) override;
    // Without clipping, content that overflows its box is painted in full.
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}

    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string&, std::string&) const override {}

    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void set_cursor(const char*) override {}
    // Links are followed by WebPage::tap(), which looks up the tapped element itself.
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null makes the library create its own element for the tag.
        return nullptr;
    }

private:
    // Holds the default style sheet, and is used by the document that parse() returns.
    litehtml::context context;
    // Held by pointer, because the handles are addresses and must survive the growth of the
    // vector.
    std::vector<std::unique_ptr<Font>> fonts;
    Size viewport;
};

} // namespace engine
