#include "engine/render/TextureCache.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/MissingAssets.h"

namespace engine {

namespace {

std::optional<Image> readImage(const std::string& path) {
    auto image = Image::decode(Files::read(path).value_or(""));
    if (!image) {
        platformLog(LogPriority::Warning, "TextureCache", "Cannot read a picture from " + path);
    }
    return image;
}

} // namespace

TextureCache& TextureCache::getInstance() {
    static auto* instance = new TextureCache;
    return *instance;
}

Texture* TextureCache::load(const std::string& file) {
    const auto path = Files::find(file);
    if (!path) {
        reportMissing(AssetKind::Picture, file);
        return nullptr;
    }
    if (const auto known = textures.find(*path); known != textures.end()) {
        return known->second;
    }
    auto image = readImage(*path);
    if (!image) {
        return nullptr;
    }
    const auto reread = [path = *path] { return readImage(path).value_or(Image{}); };
    return textures[*path] = Texture::fromImage(std::move(*image), reread);
}

Texture* TextureCache::find(const std::string& file) const {
    const auto known = textures.find(Files::fullPath(file));
    return known == textures.end() ? nullptr : known->second.get();
}

void TextureCache::remove(const std::string& file) {
    textures.erase(Files::fullPath(file));
}

void TextureCache::removeUnused() {
    std::erase_if(textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

} // namespace engine
