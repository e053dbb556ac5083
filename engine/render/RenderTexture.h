#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"

namespace engine {

// A picture made by drawing nodes into it. Its sprite is a child, centred on the node's position.
//
//     auto* snapshot = RenderTexture::create(board->getContentSize());
//     snapshot->clear();
//     snapshot->render([&] { board->visit(); });
class RenderTexture : public Node {
public:
    // In points, rounded down. Null for a size that is empty or more than a texture can hold.
    static RenderTexture* create(Size size);

    bool init(Size size);

    // What `drawing` draws between (0, 0) and the size goes on top of what the picture holds.
    void render(const std::function<void()>& drawing);
    void clear(Rgba color = {});
    Image readPixels();

    Sprite* getSprite() const { return sprite; }
    Texture* getTexture() const { return target->getTexture(); }

private:
    std::optional<RenderTarget> target;
    Ref<Sprite> sprite;
};

} // namespace engine
