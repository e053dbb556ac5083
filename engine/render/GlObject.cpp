/*
 * Makes and deletes GL names according to their kind. Moving and assigning both go through swap,
 * so a name has one owner at a time.
 */
#include "engine/render/GlObject.h"

#include <GLES2/gl2.h>

#include <utility>

namespace engine {

GlObject::GlObject(Kind kind, unsigned shaderType) : kind(kind) {
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    case Kind::Shader: name = glCreateShader(shaderType); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    }
}

GlObject::GlObject(GlObject&& other) noexcept {
    // The members' defaults have made this object empty, so after the swap `other` is empty and
    // deletes nothing.
    swap(other);
}

GlObject& GlObject::operator=(GlObject other) noexcept {
    // `other` was taken by value: it carries the old name away and deletes it as it goes out of
    // scope.
    swap(other);
    return *this;
}

GlObject::~GlObject() {
    if (!*this) {
        return;
    }
    switch (kind) {
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    case Kind::Shader: glDeleteShader(name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    }
}

void GlObject::swap(GlObject& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
}

} // namespace engine
