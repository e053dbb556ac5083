/*
 * Wraps a whole picture file as one frame, whose rectangle is the texture's content size in
 * points.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

Ref<SpriteFrame> SpriteFrame::fromFile(const std::string& file) {
    Texture* texture = TextureCache::getInstance().load(file);
    if (!texture) {
        return nullptr;
    }
    return makeRef<SpriteFrame>(texture, Rect{{0, 0}, texture->getContentSize()});
}

} // namespace engine
