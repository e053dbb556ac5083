#include "engine/text/FontLibrary.h"

#include "engine/platform/Files.h"
#include "engine/platform/MissingAssets.h"
#include "engine/text/Utf8.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>

namespace engine {

namespace {

constexpr float kMinPixelSize = 1;
constexpr float kMaxPixelSize = 2048;

FontDescription describeFamily(const std::string& family) {
    FontDescription description{pango_font_description_new(), pango_font_description_free};
    pango_font_description_set_family(description.get(), family.c_str());
    return description;
}

// Attaches to the map a configuration of the system's fonts and the files, and answers whether it took them
// all. Nothing changes the process's current configuration, which maps without one of their own read.
bool giveOwnFonts(PangoFontMap* fontMap, const std::vector<std::string>& paths) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> fonts{FcInitLoadConfigAndFonts(),
                                                                      FcConfigDestroy};
    if (!fonts || !PANGO_IS_FC_FONT_MAP(fontMap)) {
        return false;
    }
    const bool tookAll = std::ranges::all_of(paths, [&fonts](const std::string& path) {
        return FcConfigAppFontAddFile(fonts.get(), reinterpret_cast<const FcChar8*>(path.c_str()));
    });
    // The map keeps a reference of its own.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), fonts.get());
    return tookAll;
}

} // namespace

Size measure(const Paragraph& paragraph) {
    int width = 0;
    int height = 0;
    pango_layout_get_size(paragraph.get(), &width, &height);
    return Size{width, height} / PANGO_SCALE;
}

FontLibrary& FontLibrary::getInstance() {
    static auto* instance = new FontLibrary;
    return *instance;
}

FontLibrary::FontLibrary() {
    renewFontMap();
}

// A font map matches faces on threads of its own, which still reach into the map's caches and its font
// configuration for a while after they have answered. Telling a map in use of a new file clears those caches
// at once, and adding a file to a configuration changes it, from under any such thread. So each added file
// gets a map of its own, with a configuration of its own that is complete before the map is first used and is
// never changed afterwards, which is how the text library asks for an application's own fonts to be given.
// Paragraphs already set keep their map, unchanged.
//
// Text is scaled and moved after it is painted, so it is neither hinted nor smoothed for one screen's pixels.
bool FontLibrary::renewFontMap() {
    const std::unique_ptr<PangoFontMap, decltype(&g_object_unref)> fontMap{pango_cairo_font_map_new(),
                                                                           g_object_unref};
    const bool tookAll = addedPaths.empty() || giveOwnFonts(fontMap.get(), addedPaths);
    context.reset(pango_font_map_create_context(fontMap.get()));
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options{
        cairo_font_options_create(), cairo_font_options_destroy};
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return tookAll;
}

FontDescription FontLibrary::describe(const std::string& font, float pixelSize) {
    FontDescription description = describeFamily(font);
    if (font.ends_with(".ttf")) {
        auto known = files.find(font);
        if (known == files.end()) {
            known = files.emplace(font, loadFile(font)).first;
        }
        description.reset(pango_font_description_copy(known->second.get()));
    }
    const float size = pixelSize > kMinPixelSize ? std::min(pixelSize, kMaxPixelSize) : kMinPixelSize;
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    return description;
}

Paragraph FontLibrary::createParagraph(std::string_view text, const PangoFontDescription* font) const {
    Paragraph paragraph{pango_layout_new(context.get()), g_object_unref};
    pango_layout_set_font_description(paragraph.get(), font);
    pango_layout_set_text(paragraph.get(), utf8::makeValid(text).c_str(), -1);
    return paragraph;
}

FontDescription FontLibrary::loadFile(const std::string& file) {
    const std::string path = Files::find(file).value_or("");
    const auto* fontconfigPath = reinterpret_cast<const FcChar8*>(path.c_str());
    int faceCount = 0;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> face{
        path.empty() ? nullptr : FcFreeTypeQuery(fontconfigPath, 0, nullptr, &faceCount), FcPatternDestroy};
    bool added = false;
    if (face) {
        addedPaths.push_back(path);
        added = renewFontMap();
        if (!added) {
            // Later maps leave out what the configuration would not take.
            addedPaths.pop_back();
            renewFontMap();
        }
    }
    if (!added) {
        reportMissing(AssetKind::File, file);
        return describeFamily("sans-serif");
    }
    return {pango_fc_font_description_from_pattern(face.get(), FALSE), pango_font_description_free};
}

} // namespace engine
