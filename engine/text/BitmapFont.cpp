/*
 * Parses a text font description into a line height, a texture, and tables of glyphs and kerning
 * pairs. load() resolves the name, returns the font already in memory for that path if there is
 * one, and otherwise feeds the file line by line to readLine(), which picks fields out by name.
 * Labels then query the finished font, which is shared and const.
 */
#include "engine/text/BitmapFont.h"

#include "engine/platform/Files.h"
#include "engine/platform/MissingAssets.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <charconv>
#include <filesystem>
#include <sstream>

namespace engine {

namespace {

// A line is a word followed by fields such as x=12 or file="digits.png".
std::string_view field(std::string_view line, const std::string& name) {
    // The space in front and the equals sign behind keep "x" from matching within "xoffset=2".
    const std::string lead = " " + name + "=";
    const size_t start = line.find(lead);
    if (start == std::string_view::npos) {
        return {};
    }
    line.remove_prefix(start + lead.size());
    // A quoted value may contain spaces: for "a b.png" the closing quote is at 8, so 7 characters
    // are taken from index 1. An unquoted value at the end of the line runs to that end.
    return line.starts_with('"') ? line.substr(1, line.find('"', 1) - 1) : line.substr(0, line.find(' '));
}

int number(std::string_view line, const std::string& name) {
    const std::string_view text = field(line, name);
    // Stays 0 if the field is absent, is not a number or does not fit an int, since from_chars
    // then leaves it alone.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
    // Weak entries do not keep a font alive: once its last holder lets go, the next load() reads
    // the file again.
    static auto* loaded = new std::map<std::string, std::weak_ptr<const BitmapFont>>;
    const auto path = Files::find(file);
    if (!path) {
        reportMissing(AssetKind::File, file);
        return nullptr;
    }
    if (auto known = (*loaded)[*path].lock()) {
        return known;
    }
    auto font = std::make_shared<BitmapFont>();
    std::istringstream lines{Files::read(*path).value_or("")};
    for (std::string line; std::getline(lines, line);) {
        font->readLine(line, *path);
    }
    // Returns before the font is stored, so a later load() tries again.
    if (!font->texture) {
        return nullptr;
    }
    (*loaded)[*path] = font;
    return font;
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto known = glyphs.find(character);
    return known == glyphs.end() ? nullptr : &known->second;
}

float BitmapFont::getKerning(char32_t first, char32_t second) const {
    const auto known = kernings.find({first, second});
    return known == kernings.end() ? 0 : known->second;
}

void BitmapFont::readLine(const std::string& line, const std::string& fontPath) {
    // The file counts in pixels: 64 at a content scale of 2 becomes 32 points.
    const auto points = [&line](const std::string& name) {
        return static_cast<float>(number(line, name)) / contentScale();
    };
    if (line.starts_with("common ")) {
        lineHeight = points("lineHeight");
    } else if (line.starts_with("page ")) {
        // The picture is looked for beside the font file: fonts/a.fnt with file="b.png" leads to
        // fonts/b.png.
        texture = TextureCache::getInstance().load(
            std::filesystem::path{fontPath}.replace_filename(field(line, "file")));
    } else if (line.starts_with("char ")) {
        glyphs[number(line, "id")] = {
            .picture = {points("x"), points("y"), points("width"), points("height")},
            .offset = {points("xoffset"), points("yoffset")},
            .advance = points("xadvance")};
    } else if (line.starts_with("kerning ")) {
        kernings[{number(line, "first"), number(line, "second")}] = points("amount");
    }
}

} // namespace engine
