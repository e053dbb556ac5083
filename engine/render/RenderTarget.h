#pragma once

#include "engine/render/Texture.h"

namespace engine {

// Lets the renderer draw into a texture; see Renderer::pushTarget. What was drawn comes out upright, and is
// lost with the context.
class RenderTarget {
public:
    explicit RenderTarget(Texture* texture) : texture(texture) {}

    Texture* getTexture() const { return texture; }
    // Whether GL can draw into it.
    bool isComplete();
    // The GL framebuffer, with the texture and a stencil buffer attached.
    unsigned prepare();

private:
    Ref<Texture> texture;
    GlObject framebuffer;
    GlObject stencil;
    bool complete = false;
};

} // namespace engine
