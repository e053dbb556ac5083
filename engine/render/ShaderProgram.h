#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/GlObject.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A vertex and a fragment shader in GLSL ES 1.00. It is compiled when first drawn with, and again after a
// lost context; the values of its uniforms survive that.
//
// The sources declare what they need of these, which the renderer supplies:
//
//     attribute vec4 a_position;    uniform mat4 u_projection;
//     attribute vec4 a_color;       uniform sampler2D u_texture;    // unit 0
//     attribute vec2 a_texCoord;    uniform sampler2D u_mask;       // unit 1
//
// Positions arrive in world space, so gl_Position is u_projection * a_position.
class ShaderProgram : public Object {
public:
    enum Attribute : unsigned { kPosition = 0, kColor = 1, kTexCoord = 2 };
    using Value = std::variant<int, float, Vec2, glm::vec4>;

    // Hands on `varying lowp vec4 v_color` and `varying mediump vec2 v_texCoord`.
    static const char* const kSpriteVertexSource;

    ShaderProgram() = default;
    ShaderProgram(std::string vertexSource, std::string fragmentSource);

    // Makes this another program, or the same one afresh. Uniform locations stay valid.
    void setSources(std::string vertex, std::string fragment);

    // A handle that is valid for this program's whole life. Setting a uniform that the sources lack, or a
    // negative location, does nothing.
    int getUniformLocation(const std::string& name);
    // Holds for what is drawn from now on.
    void setUniform(int location, const Value& value);
    void setUniform(const std::string& name, const Value& value) {
        setUniform(getUniformLocation(name), value);
    }

    // Compiles if need be. A failure is logged, and nothing is drawn with the program.
    bool isUsable();
    // For the renderer: makes this the current GL program, with its uniforms up to date.
    bool use(const glm::mat4& projection);

private:
    struct Uniform {
        std::string name;
        std::optional<Value> value;
        bool isSent = false;
    };

    void link();
    void sendUniforms();

    std::string vertexSource;
    std::string fragmentSource;
    std::vector<Uniform> uniforms;
    GlObject object;
    bool linked = false;
    int projectionLocation = -1;
    glm::mat4 sentProjection{0};
};

} // namespace engine
