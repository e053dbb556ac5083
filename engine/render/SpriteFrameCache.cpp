/*
 * Turns plist sheets into named frames. addSheet finds the file, readSheet parses its pixel
 * rectangles, and TextureCache supplies the one texture that the sheet's new frames share.
 * completeSheets lets a repeated addSheet return before it reads the file, so whatever removes
 * frames must also empty that list, and must raise version so that a kept pointer is looked up
 * again.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/MissingAssets.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace engine {

namespace {

// What a plist file says. Rectangles are in pixels.
struct Sheet {
    std::string picturePath;
    std::vector<std::pair<std::string, Rect>> frames;
};

// A plist dictionary is a row of keys, each followed by its value.
pugi::xml_node lookUp(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key")) {
        if (name == key.child_value()) {
            // pugixml drops blank text and comments between elements by default, so the next
            // sibling is the value itself.
            return key.next_sibling();
        }
    }
    // An empty node can be searched and read like any other, so callers chain lookups and check
    // only the end result.
    return {};
}

// From "{{x,y},{width,height}}".
std::optional<Rect> parseRect(std::string_view text) {
    std::array<float, 4> numbers{};
    for (float& number : numbers) {
        // In "{{2,3},{10,20}}" the four rounds skip "{{", ",", "},{" and ",". Once only separators
        // are left the search gives npos, which min cuts to the text's length; from_chars then
        // fails on the empty rest.
        text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars also accepts "inf" and "nan", which are no use as a rectangle.
        if (error != std::errc{} || !std::isfinite(number)) {
            return std::nullopt;
        }
        text.remove_prefix(end - text.data());
    }
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::optional<Sheet> readSheet(const std::string& path) {
    pugi::xml_document document;
    const std::string text = Files::read(path).value_or("");
    const bool parsed = document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = lookUp(root, "frames");
    if (!parsed || !frames) {
        return std::nullopt;
    }

    Sheet sheet;
    std::filesystem::path picture{path};
    // A sheet may be a download, so it can only name a picture beside it.
    const auto pictureName =
        std::filesystem::path{lookUp(lookUp(root, "metadata"), "textureFileName").child_value()}.filename();
    // For "ui/menu.plist", the name "../x/icons.png" gives "ui/icons.png", and no name gives
    // "ui/menu.png".
    sheet.picturePath =
        pictureName.empty() ? picture.replace_extension(".png") : picture.replace_filename(pictureName);
    for (const pugi::xml_node key : frames.children("key")) {
        // A frame with an unreadable rectangle is left out, and the rest of the sheet still loads.
        if (const auto rect = parseRect(lookUp(key.next_sibling(), "frame").child_value())) {
            sheet.frames.emplace_back(key.child_value(), *rect);
        }
    }
    return sheet;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static auto* instance = new SpriteFrameCache;
    return *instance;
}

bool SpriteFrameCache::addSheet(const std::string& plistFile, const std::string& pictureFile) {
    const auto path = Files::find(plistFile);
    if (!path) {
        reportMissing(AssetKind::File, plistFile);
        return false;
    }
    if (std::ranges::count(completeSheets, *path) > 0) {
        return true;
    }
    const auto sheet = readSheet(*path);
    if (!sheet) {
        platformLog(LogPriority::Warning, "SpriteFrameCache", "Cannot read a sheet from " + *path);
        return false;
    }
    Texture* texture =
        TextureCache::getInstance().load(pictureFile.empty() ? sheet->picturePath : pictureFile);
    if (!texture) {
        return false;
    }
    const float scale = contentScale();
    for (const auto& [name, pixels] : sheet->frames) {
        if (!frames.contains(name)) {
            // At a content scale of 2, 64 by 32 pixels at (20, 40) become 32 by 16 points at (10,
            // 20). The result is stored, so a later change of scale does not reach this frame.
            frames.emplace(name,
                           makeRef<SpriteFrame>(texture, Rect{pixels.origin / scale, pixels.size / scale}));
            ++version;
        }
    }
    completeSheets.push_back(*path);
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& plistFile) {
    // The cache does not record which sheet a frame came from, so the file is read again for its
    // names.
    if (const auto sheet = readSheet(Files::fullPath(plistFile))) {
        for (const auto& [name, pixels] : sheet->frames) {
            // erase returns 1 or 0, so a name that was not there leaves the version alone.
            version += frames.erase(name);
        }
    }
    // Other sheets may have had the same names.
    completeSheets.clear();
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) {
        reportMissing(AssetKind::Frame, name);
    }
    return frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto known = frames.find(name);
    return known == frames.end() ? nullptr : known->second.get();
}

void SpriteFrameCache::removeUnused() {
    // A count of 1 means that only this map holds the frame.
    version +=
        std::erase_if(frames, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    completeSheets.clear();
}

void SpriteFrameCache::clear() {
    version += frames.size();
    frames.clear();
    completeSheets.clear();
}

} // namespace engine
