/*
 * Turns fractional colours into byte colours and builds nodes that show a picture file at a wanted
 * size.
 */
#include "ui/Pictures.h"

#include "engine/render/NineSlice.h"

engine::Rgba toRgba(glm::vec4 fractions) {
    // Clamped first, so that nothing wraps in a byte, then rounded: 0.999 gives 254.745 and so
    // 255, not 254.
    const glm::u8vec4 bytes{glm::round(glm::clamp(fractions, 0.0f, 1.0f) * 255.0f)};
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

engine::Sprite* stretchedPicture(const std::string& file, engine::Size size) {
    auto* sprite = engine::Sprite::create(file);
    if (sprite) {
        sprite->setScaleX(size.width / sprite->getContentSize().width);
        sprite->setScaleY(size.height / sprite->getContentSize().height);
    }
    return sprite;
}

engine::Node* slicedPicture(const std::string& file, engine::Size size) {
    if (file.empty()) {
        return nullptr;
    }
    if (size.width == 0 || size.height == 0) {
        return engine::Sprite::create(file);
    }
    return engine::NineSlice::create(file, size);
}
