/*
 * Lends a batch's program, mask and blend function to the sprites drawn below it. drawWithChildren
 * marks the batch as current while its subtree is drawn, and applyEnclosing, called for a sprite
 * in that time, copies what is set into the sprite's material.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

const SpriteBatch* batchBeingDrawn = nullptr;

} // namespace

SpriteBatch* SpriteBatch::create(const std::string& file) {
    return engine::create<SpriteBatch>(file);
}

SpriteBatch* SpriteBatch::createWithTexture(Texture* texture) {
    return engine::create<SpriteBatch>(texture);
}

SpriteBatch::SpriteBatch() = default;
SpriteBatch::~SpriteBatch() = default;

bool SpriteBatch::init(const std::string& file) {
    return init(TextureCache::getInstance().load(file));
}

bool SpriteBatch::init(Texture* sheet) {
    texture = sheet;
    return sheet != nullptr;
}

Texture* SpriteBatch::getTexture() const {
    return texture;
}

void SpriteBatch::setShaderProgram(ShaderProgram* value) {
    program = value;
}

ShaderProgram* SpriteBatch::getShaderProgram() const {
    return program;
}

void SpriteBatch::setMaskTexture(Texture* value) {
    mask = value;
}

Texture* SpriteBatch::getMaskTexture() const {
    return mask;
}

void SpriteBatch::applyEnclosing(Material& material) {
    const SpriteBatch* batch = batchBeingDrawn;
    // Only the innermost batch counts: a sprite with another texture gets nothing from it, even if
    // a batch further out shows that texture.
    if (!batch || batch->texture != material.texture) {
        return;
    }
    if (batch->program) {
        material.program = batch->program;
    }
    if (batch->mask) {
        material.mask = batch->mask;
    }
    material.blend = batch->blendFunc.value_or(material.blend);
}

void SpriteBatch::drawWithChildren() {
    // Batches can nest, so the outer one is put back afterwards; otherwise its remaining sprites
    // would lose its settings.
    const SpriteBatch* outer = std::exchange(batchBeingDrawn, this);
    Node::drawWithChildren();
    batchBeingDrawn = outer;
}

} // namespace engine
