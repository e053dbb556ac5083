/*
 * Builds the framebuffer around a texture at its first use, and again once a lost context has
 * emptied the GL objects. The completeness check goes through prepare, which is what sets its
 * result.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

namespace engine {

bool RenderTarget::isComplete() {
    prepare();
    return complete;
}

unsigned RenderTarget::prepare() {
    if (framebuffer) {
        return framebuffer.get();
    }
    stencil = GlObject{GlObject::Kind::Renderbuffer};
    glBindRenderbuffer(GL_RENDERBUFFER, stencil.get());
    // GLES2 wants all attachments of a framebuffer to have the same size, so this takes the
    // texture's.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture->getPixelWidth(),
                          texture->getPixelHeight());

    // Remembered and bound again below, so that preparing a target does not redirect drawing.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    framebuffer = GlObject{GlObject::Kind::Framebuffer};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->prepare(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil.get());
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    return framebuffer.get();
}

} // namespace engine
