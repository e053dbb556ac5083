#pragma once

#include "engine/render/Texture.h"

#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Keeps one texture for each picture file. A file is an asset name or a full path.
class TextureCache {
public:
    static TextureCache& getInstance();

    // Null for a file that is absent, which is reported as a missing asset, or that is no picture.
    Texture* load(const std::string& file);
    // Null unless the file is loaded already.
    Texture* find(const std::string& file) const;

    // Sends to GL, oldest first, the pixels of loaded pictures that have not been drawn yet, until
    // `deadline`: first those that are decoded, then each that is still being decoded, once it is. Returns
    // whether none is left waiting.
    bool uploadAhead(std::chrono::steady_clock::time_point deadline);
    // How many loaded pictures may still have their first pixels to send to GL.
    size_t awaitingUpload() const { return notUploaded.size(); }

    // Whoever still holds a removed texture can go on drawing it.
    void remove(const std::string& file);
    void removeUnused();
    void clear();
    size_t size() const { return textures.size(); }

private:
    // Of the loaded pictures whose pixels have not gone to GL.
    void forgetUploaded();

    std::unordered_map<std::string, Ref<Texture>> textures; // By full path.
    // Full paths, oldest first, of what may not have gone to GL; a path that is no longer loaded is skipped.
    std::vector<std::string> notUploaded;
};

} // namespace engine
