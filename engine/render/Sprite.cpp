#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return engine::create<Sprite>(file);
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* sprite = create(file);
    if (sprite) {
        sprite->setTextureRect(rect);
    }
    return sprite;
}

Sprite* Sprite::createWithFrame(const std::string& frameName) {
    return createWithFrame(SpriteFrameCache::getInstance().get(frameName));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    return engine::create<Sprite>(frame);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return engine::create<Sprite>(texture);
}

Sprite::Sprite() {
    Node::setAnchorPoint(anchor::kCenter);
}

Sprite::~Sprite() = default;

bool Sprite::setFile(const std::string& file) {
    return setTexture(TextureCache::getInstance().load(file));
}

bool Sprite::setFrame(const std::string& frameName) {
    return setFrame(SpriteFrameCache::getInstance().get(frameName));
}

bool Sprite::setFrame(SpriteFrame* value) {
    if (!value) {
        return false;
    }
    frame = value;
    texture = value->getTexture();
    setTextureRect(value->getRect());
    return true;
}

bool Sprite::setTexture(Texture* value) {
    if (!value) {
        return false;
    }
    texture = value;
    frame = nullptr;
    setTextureRect({{0, 0}, value->getContentSize()});
    return true;
}

Texture* Sprite::getTexture() const {
    return texture;
}

Ref<SpriteFrame> Sprite::getFrame() const {
    if (!texture || (frame && frame->getRect() == textureRect)) {
        return frame;
    }
    return makeRef<SpriteFrame>(texture, textureRect);
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect = rect;
    setContentSize(rect.size);
}

BlendFunc Sprite::getBlendFunc() const {
    return blendFunc.value_or(texture ? texture->getDefaultBlendFunc() : blend::kPremultiplied);
}

void Sprite::setShaderProgram(ShaderProgram* value) {
    program = value;
}

void Sprite::setShaderProgram(std::string_view key) {
    program = ShaderCache::getInstance().find(key);
}

ShaderProgram* Sprite::getShaderProgram() const {
    return program ? program.get() : ShaderCache::getInstance().find(shader::kPositionTextureColor);
}

void Sprite::setMaskTexture(Texture* value) {
    mask = value;
}

Texture* Sprite::getMaskTexture() const {
    return mask;
}

void Sprite::draw() {
    drawPart({0, 0, 1, 1});
}

void Sprite::drawPart(Rect part) {
    if (!texture) {
        return;
    }
    Rect whole = texture->toTexCoords(textureRect);
    if (flipX) {
        whole = {whole.maxX(), whole.minY(), -whole.size.width, whole.size.height};
    }
    if (flipY) {
        whole = {whole.minX(), whole.maxY(), whole.size.width, -whole.size.height};
    }
    const auto cut = [&part](const Rect& rect, float from) {
        return Rect{rect.origin + rect.size.at(part.minX(), from),
                    Size{rect.size.width * part.size.width, rect.size.height * part.size.height}};
    };
    Renderer::getInstance().drawQuad(getMaterial(), cut({{0, 0}, textureRect.size}, part.minY()),
                                     cut(whole, 1 - part.maxY()),
                                     texture->getVertexColor(getDisplayedColor(), getDisplayedOpacity()));
}

Material Sprite::getMaterial() const {
    Material material{.texture = texture, .mask = mask, .program = program, .blend = getBlendFunc()};
    SpriteBatch::applyEnclosing(material);
    return material;
}

} // namespace engine
