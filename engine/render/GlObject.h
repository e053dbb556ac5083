#pragma once

namespace engine {

// Owns the name of one GL object. Once its context is gone it reads as empty, so its owner makes the object
// anew at the next use, and never deletes a name that has since been given to something else.
class GlObject {
public:
    enum class Kind { Texture, Program, Shader, Framebuffer, Renderbuffer };

    GlObject() = default;
    // Makes a new object. `shaderType` is for shaders only.
    explicit GlObject(Kind kind, unsigned shaderType = 0);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject other) noexcept;
    ~GlObject();

    unsigned get() const { return context == currentContext ? name : 0; }
    explicit operator bool() const { return get() != 0; }

    // Empties every GlObject without a call to GL.
    static void abandonAll() { ++currentContext; }

private:
    void swap(GlObject& other) noexcept;

    static inline unsigned currentContext = 0;

    Kind kind = Kind::Texture;
    unsigned name = 0;
    unsigned context = currentContext;
};

} // namespace engine
