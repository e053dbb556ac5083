/*
 * Draws a sprite in one of two ways: through its grid while that is active, or as a plain sprite
 * whose program may mask and shift the picture. Choosing a program by key also notes whether it
 * takes an offset, and draw relies on that note.
 */
#include "ui/KXSprite.h"

#include "engine/platform/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "ui/KXGrid3D.h"
#include "ui/KXShaderCache.h"

using namespace engine;

KXSprite* KXSprite::create(const std::string& file) {
    auto* sprite = engine::create<KXSprite>(file);
    // For "a.png" this looks for "a.png.mask.png" in the same folder.
    const std::string maskFile = Files::fullPath(file) + kMaskFileSuffix;
    if (sprite && Files::exists(maskFile)) {
        sprite->setAlphaFromGrayscale(maskFile);
    }
    return sprite;
}

KXSprite* KXSprite::createWithSpriteFrame(SpriteFrame* frame) {
    return engine::create<KXSprite>(frame);
}

KXSprite* KXSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().get(name));
}

void KXSprite::setAlphaFromGrayscale(const std::string& file) {
    if (Texture* grayscale = TextureCache::getInstance().load(file)) {
        setMaskTexture(grayscale);
        setShaderProgram(KXShaderCache::kMaskOffsetColor);
    }
}

void KXSprite::setShaderProgram(std::string_view key) {
    setShaderProgram(KXShaderCache::sharedShaderCache()->programForKey(key));
    offsetShader = KXShaderCache::takesOffset(key);
}

void KXSprite::setGrid3D(KXGrid3D* value) {
    grid = value;
}

void KXSprite::setEffect(KXGrid3D*) {
    if (!grid) {
        grid = make<KXGrid3D>();
    }
}

void KXSprite::draw() {
    if (grid && grid->active) {
        return grid->blit(getBlendFunc());
    }
    if (ShaderProgram* sliding = offsetShader ? getShaderProgram() : nullptr) {
        // All sprites with this key share one program object, so the offset is set again before
        // each draw. Otherwise a sprite would show the offset of the one drawn before it.
        sliding->setUniform(KXShaderCache::kOffsetUniform, textureOffset);
    }
    Sprite::draw();
}
