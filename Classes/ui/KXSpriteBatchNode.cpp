/*
 * Creates a sprite batch and gives it a mask when a mask file lies beside the sheet.
 */
#include "ui/KXSpriteBatchNode.h"

#include "engine/platform/Files.h"
#include "engine/render/TextureCache.h"
#include "ui/KXShaderCache.h"
#include "ui/KXSprite.h"

KXSpriteBatchNode* KXSpriteBatchNode::create(const std::string& file, unsigned) {
    auto* batch = engine::create<KXSpriteBatchNode>(file);
    const std::string maskFile = engine::Files::fullPath(file) + kMaskFileSuffix;
    if (batch && engine::Files::exists(maskFile)) {
        batch->setAlphaFromGrayscale(maskFile);
    }
    return batch;
}

void KXSpriteBatchNode::setAlphaFromGrayscale(const std::string& file) {
    if (engine::Texture* grayscale = engine::TextureCache::getInstance().load(file)) {
        setMaskTexture(grayscale);
        // This program takes no offset, unlike the one that a KXSprite gets for its mask, so
        // pictures in a batch do not slide.
        setShaderProgram(KXShaderCache::sharedShaderCache()->programForKey(KXShaderCache::kMaskColor));
    }
}
