#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

// Keeps one texture for each picture file. A file is an asset name or a full path.
class TextureCache {
public:
    static TextureCache& getInstance();

    // Null for a file that is absent, which is reported as a missing asset, or that is no picture.
    Texture* load(const std::string& file);
    // Null unless the file is loaded already.
    Texture* find(const std::string& file) const;

    // Whoever still holds a removed texture can go on drawing it.
    void remove(const std::string& file);
    void removeUnused();
    void clear() { textures.clear(); }
    size_t size() const { return textures.size(); }

private:
    std::unordered_map<std::string, Ref<Texture>> textures; // By full path.
};

} // namespace engine
