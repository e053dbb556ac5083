#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace engine {

// A rectangle of a texture: one picture of a sheet.
class SpriteFrame : public Object {
public:
    // The whole of a picture file; null if it is missing.
    static Ref<SpriteFrame> fromFile(const std::string& file);

    // `rect` is in points, from the texture's top left.
    SpriteFrame(Texture* texture, const Rect& rect) : texture(texture), rect(rect) {}

    Texture* getTexture() const { return texture; }
    const Rect& getRect() const { return rect; }
    Size getSize() const { return rect.size; }

private:
    Ref<Texture> texture;
    Rect rect;
};

} // namespace engine
