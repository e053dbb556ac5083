/*
 * Loads picture files into textures, one for each full path, and sends their pixels to GL before
 * they are drawn. load gives large pictures to PictureDecoder, decodes the others on the spot, and
 * lists both kinds in notUploaded. uploadAhead works through that list until its deadline; it
 * calls forgetUploaded first, because its own lookups need every listed path to be loaded.
 */
#include "engine/render/TextureCache.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/MissingAssets.h"
#include "engine/render/PictureDecoder.h"

namespace engine {

namespace {

// Pictures of at least this many pixels are decoded aside; smaller ones take less than the hand-over.
constexpr std::int64_t kDecodedAsideFrom = std::int64_t{512} * 512;
// Larger sides than any GL takes are left to the plain decoding, which checks the file whole.
constexpr int kLongestSideAside = 4096;

bool isDecodedAside(const std::optional<Image::Dimensions>& size) {
    // 512 by 512 just qualifies; 511 by 512 has too few pixels, and 5000 by 100 has enough but is
    // too long.
    return size && size->width <= kLongestSideAside && size->height <= kLongestSideAside &&
           std::int64_t{size->width} * size->height >= kDecodedAsideFrom;
}

std::optional<Image> decode(const std::string& bytes, const std::string& path) {
    auto image = Image::decode(bytes);
    if (!image) {
        platformLog(LogPriority::Warning, "TextureCache", "Cannot read a picture from " + path);
    }
    return image;
}

std::optional<Image> readImage(const std::string& path) {
    return decode(Files::read(path).value_or(""), path);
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
    // Holds its own copy of the path, since it runs long after load has returned. If the file is
    // gone by then, the empty image makes the texture upload blank pixels.
    const auto reread = [path = *path] { return readImage(path).value_or(Image{}); };
    std::string bytes = Files::read(*path).value_or("");
    // The measured size lets the texture be laid out at once, while its pixels are still being
    // decoded.
    if (const auto size = Image::measure(bytes); isDecodedAside(size)) {
        notUploaded.push_back(*path);
        return textures[*path] = Texture::fromDecoding(
                   size->width, size->height, PictureDecoder::getInstance().decode(std::move(bytes)), reread);
    }
    auto image = decode(bytes, *path);
    if (!image) {
        // Nothing is stored for a failure, so the next load tries the file again.
        return nullptr;
    }
    notUploaded.push_back(*path);
    return textures[*path] = Texture::fromImage(std::move(*image), reread);
}

Texture* TextureCache::find(const std::string& file) const {
    const auto known = textures.find(Files::fullPath(file));
    return known == textures.end() ? nullptr : known->second.get();
}

void TextureCache::remove(const std::string& file) {
    const std::string path = Files::fullPath(file);
    textures.erase(path);
    std::erase(notUploaded, path);
}

void TextureCache::removeUnused() {
    // A count of 1 means that only this map holds the texture. Sprite frames hold theirs too, so
    // unused frames have to go first for their sheets to be dropped here.
    std::erase_if(textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    forgetUploaded();
}

void TextureCache::clear() {
    textures.clear();
    notUploaded.clear();
}

void TextureCache::forgetUploaded() {
    std::erase_if(notUploaded, [this](const std::string& path) {
        const auto known = textures.find(path);
        return known == textures.end() || !known->second->awaitsFirstUpload();
    });
}

bool TextureCache::uploadAhead(std::chrono::steady_clock::time_point deadline) {
    forgetUploaded();
    using Clock = std::chrono::steady_clock;
    for (auto next = notUploaded.begin(); next != notUploaded.end() && Clock::now() < deadline;) {
        // Asking with the present time does not wait, so a slow decoding cannot hold up finished
        // ones behind it. The deadline is checked between uploads, and one that has begun may
        // overrun it.
        if (Texture* texture = textures.at(*next); texture->waitForPixels(Clock::now())) {
            texture->prepare();
            next = notUploaded.erase(next);
        } else {
            ++next;
        }
    }
    while (!notUploaded.empty() && Clock::now() < deadline) {
        Texture* texture = textures.at(notUploaded.front());
        // What is left was still decoding, so now it is worth waiting for the oldest. If that
        // takes until the deadline, there is no time for the others either.
        if (!texture->waitForPixels(deadline)) {
            break;
        }
        texture->prepare();
        notUploaded.erase(notUploaded.begin());
    }
    return notUploaded.empty();
}

} // namespace engine
