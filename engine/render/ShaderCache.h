#pragma once

#include "engine/render/ShaderProgram.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The keys of the engine's own programs.
namespace shader {
// The texture times the vertex colour: what a sprite uses unless it is given another.
inline constexpr std::string_view kPositionTextureColor = "ShaderPositionTextureColor";
// The texture alone.
inline constexpr std::string_view kPositionTexture = "ShaderPositionTexture";
// The uniform "u_color".
inline constexpr std::string_view kPositionUniformColor = "ShaderPosition_uColor";
// The vertex colour.
inline constexpr std::string_view kPositionColor = "ShaderPositionColor";
// Like a sprite, but only where the texture's alpha is above the uniform "u_threshold".
inline constexpr std::string_view kAlphaTest = "ShaderAlphaTest";
} // namespace shader

// Shader programs by key: the engine's own, which are always there, and those that the game adds.
class ShaderCache {
public:
    static ShaderCache& getInstance();

    // Null for an unknown key.
    ShaderProgram* find(std::string_view key) const;
    void add(std::string_view key, ShaderProgram* program);
    // Drops the programs that were added.
    void clear();

private:
    ShaderCache();

    std::map<std::string, Ref<ShaderProgram>, std::less<>> programs;
};

} // namespace engine
