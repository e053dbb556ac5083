#pragma once

#include "engine/core/Geometry.h"

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using FontDescription = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;
using Paragraph = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// The room that a paragraph's lines take.
Size measure(const Paragraph& paragraph);

// Knows the system's fonts and those among the assets, and sets text in them.
class FontLibrary {
public:
    static FontLibrary& getInstance();

    // `font` is the asset name of a .ttf file or a list of families. A missing file is reported, and the
    // system's plain face takes its place.
    FontDescription describe(const std::string& font, float pixelSize);
    // Bytes that are not UTF-8 are shown as replacement characters.
    Paragraph createParagraph(std::string_view text, const PangoFontDescription* font) const;

private:
    FontLibrary();

    // Sets later paragraphs in a new font map that knows the system's fonts and every file added so far, and
    // answers whether it could take them all.
    bool renewFontMap();
    FontDescription loadFile(const std::string& file);

    std::unique_ptr<PangoContext, decltype(&g_object_unref)> context{nullptr, g_object_unref};
    std::map<std::string, FontDescription> files;
    std::vector<std::string> addedPaths;
};

} // namespace engine
