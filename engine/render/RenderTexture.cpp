/*
 * Pairs a render target with a child sprite that shows the same texture. Drawing, clearing and
 * reading all go through render, which makes the target the current surface while the callback
 * runs.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

RenderTexture* RenderTexture::create(Size size) {
    return engine::create<RenderTexture>(size);
}

bool RenderTexture::init(Size size) {
    // Rounds in points before scaling: 10.7 points at a scale of 2 give 20 pixels, not 21.
    const Vec2 pixels = glm::floor(size.at(1, 1)) * contentScale();
    const auto fits = [](float side) {
        return side >= 1 && side <= static_cast<float>(Texture::getMaxSize());
    };
    if (!fits(pixels.x) || !fits(pixels.y)) {
        return false;
    }
    target.emplace(Texture::blank(static_cast<int>(pixels.x), static_cast<int>(pixels.y)));
    // getTexture reads through `target`, so this has to follow emplace.
    sprite = Sprite::createWithTexture(getTexture());
    addChild(sprite);
    return true;
}

void RenderTexture::render(const std::function<void()>& drawing) {
    Renderer& renderer = Renderer::getInstance();
    renderer.pushTarget(*target);
    drawing();
    renderer.popTarget();
}

void RenderTexture::clear(Rgba color) {
    render([color] { Renderer::getInstance().clear(color); });
}

Image RenderTexture::readPixels() {
    Image image;
    render([&image] { image = Renderer::getInstance().readPixels(); });
    return image;
}

} // namespace engine
