#include "engine/render/ShaderProgram.h"

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace engine {

namespace {

constexpr GLint kMaskUnit = 1;

void logFailure(GLuint object, decltype(&glGetShaderInfoLog) getLog) {
    std::array<char, 1024> message{};
    getLog(object, message.size(), nullptr, message.data());
    platformLog(LogPriority::Error, "ShaderProgram", message.data());
}

GlObject compile(GLenum type, const std::string& source) {
    GlObject shader{GlObject::Kind::Shader, type};
    // A fragment shader has no precision for floats until it is given one.
    const std::array texts{type == GL_FRAGMENT_SHADER ? "precision mediump float;\n" : "", source.c_str()};
    glShaderSource(shader.get(), texts.size(), texts.data(), nullptr);
    glCompileShader(shader.get());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        logFailure(shader.get(), glGetShaderInfoLog);
    }
    return shader;
}

struct UniformSender {
    GLint location;

    void operator()(int value) const { glUniform1i(location, value); }
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2fv(location, 1, glm::value_ptr(value)); }
    void operator()(glm::vec4 value) const { glUniform4fv(location, 1, glm::value_ptr(value)); }
};

} // namespace

const char* const ShaderProgram::kSpriteVertexSource = R"(
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying lowp vec4 v_color;
    varying mediump vec2 v_texCoord;

    void main() {
        gl_Position = u_projection * a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

void ShaderProgram::setSources(std::string vertex, std::string fragment) {
    Renderer::getInstance().flush();
    vertexSource = std::move(vertex);
    fragmentSource = std::move(fragment);
    object = {};
}

int ShaderProgram::getUniformLocation(const std::string& name) {
    auto known = std::ranges::find(uniforms, name, &Uniform::name);
    if (known == uniforms.end()) {
        known = uniforms.insert(known, {.name = name});
    }
    return static_cast<int>(known - uniforms.begin());
}

void ShaderProgram::setUniform(int location, const Value& value) {
    if (location < 0 || location >= std::ssize(uniforms) || uniforms[location].value == value) {
        return;
    }
    // What is waiting to be drawn was meant to have the old value.
    Renderer::getInstance().flush();
    uniforms[location].value = value;
    uniforms[location].isSent = false;
}

bool ShaderProgram::isUsable() {
    if (!object) {
        link();
    }
    return linked;
}

bool ShaderProgram::use(const glm::mat4& projection) {
    if (!isUsable()) {
        return false;
    }
    glUseProgram(object.get());
    if (projection != sentProjection) {
        glUniformMatrix4fv(projectionLocation, 1, GL_FALSE, glm::value_ptr(projection));
        sentProjection = projection;
    }
    sendUniforms();
    return true;
}

void ShaderProgram::link() {
    object = GlObject{GlObject::Kind::Program};
    const GLuint program = object.get();
    const GlObject vertexShader = compile(GL_VERTEX_SHADER, vertexSource);
    const GlObject fragmentShader = compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(program, vertexShader.get());
    glAttachShader(program, fragmentShader.get());
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);

    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    linked = status == GL_TRUE;
    if (!linked) {
        logFailure(program, glGetProgramInfoLog);
        return;
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_mask"), kMaskUnit);
    projectionLocation = glGetUniformLocation(program, "u_projection");
    sentProjection = glm::mat4{0};
    for (Uniform& uniform : uniforms) {
        uniform.isSent = false;
    }
}

void ShaderProgram::sendUniforms() {
    for (Uniform& uniform : uniforms) {
        if (uniform.value && !std::exchange(uniform.isSent, true)) {
            std::visit(UniformSender{glGetUniformLocation(object.get(), uniform.name.c_str())},
                       *uniform.value);
        }
    }
}

} // namespace engine
