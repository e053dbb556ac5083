#include "engine/render/ShaderCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Every built-in fragment shader is these declarations and a body for main.
constexpr std::string_view kDeclarations = R"(
    uniform sampler2D u_texture;
    uniform vec4 u_color;
    uniform float u_threshold;
    varying lowp vec4 v_color;
    varying mediump vec2 v_texCoord;
)";

struct BuiltIn {
    std::string_view key;
    std::string_view body;
};

constexpr std::array kBuiltIns{
    BuiltIn{shader::kPositionTextureColor, "gl_FragColor = v_color * texture2D(u_texture, v_texCoord);"},
    BuiltIn{shader::kPositionTexture, "gl_FragColor = texture2D(u_texture, v_texCoord);"},
    BuiltIn{shader::kPositionUniformColor, "gl_FragColor = u_color;"},
    BuiltIn{shader::kPositionColor, "gl_FragColor = v_color;"},
    BuiltIn{shader::kAlphaTest, R"(
        vec4 texel = texture2D(u_texture, v_texCoord);
        if (texel.a <= u_threshold) {
            discard;
        }
        gl_FragColor = v_color * texel;)"},
};

} // namespace

ShaderCache& ShaderCache::getInstance() {
    static auto* instance = new ShaderCache;
    return *instance;
}

ShaderCache::ShaderCache() {
    for (const auto& [key, body] : kBuiltIns) {
        const std::string fragmentSource = fmt::format("{}void main() {{ {} }}", kDeclarations, body);
        add(key, makeRef<ShaderProgram>(ShaderProgram::kSpriteVertexSource, fragmentSource));
    }
}

ShaderProgram* ShaderCache::find(std::string_view key) const {
    const auto known = programs.find(key);
    return known == programs.end() ? nullptr : known->second.get();
}

void ShaderCache::add(std::string_view key, ShaderProgram* program) {
    programs[std::string{key}] = program;
}

void ShaderCache::clear() {
    std::erase_if(programs, [](const auto& entry) {
        return std::ranges::count(kBuiltIns, std::string_view{entry.first}, &BuiltIn::key) == 0;
    });
}

} // namespace engine
