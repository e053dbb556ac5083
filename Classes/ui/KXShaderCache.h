#pragma once

#include "engine/render/ShaderProgram.h"

#include <map>
#include <string_view>

// The toolkit's own shader programs, by key. Each stays the same object for as long as the cache lives.
class KXShaderCache : public engine::Object {
public:
    // The alpha comes from the red of a second texture. "Color" applies the node's colour and opacity; with
    // "Offset" the picture slides under its mask by u_offset; "Blend" suits additive blending.
    static constexpr std::string_view kMaskColor = "ShaderAlphaFromGrayscaleColor";
    static constexpr std::string_view kMask = "ShaderAlphaFromGrayscale";
    static constexpr std::string_view kMaskOffsetColor = "ShaderAlphaFromGrayscaleTex0OffsetColor";
    static constexpr std::string_view kMaskOffset = "ShaderAlphaFromGrayscaleTex0Offset";
    static constexpr std::string_view kMaskOffsetBlend = "ShaderAlphaFromGrayscaleBlendTex0Offset";
    // A soft and a hard contour of u_contourColor, sampled at a distance of v_stepSize.
    static constexpr std::string_view kContourGaussian = "ShaderContourGaussian";
    static constexpr std::string_view kContourAddAlpha = "ShaderContourAddAlpha";
    // A bright band around the window's pixel column u_xPosition, u_BlikSize wide to each side.
    static constexpr std::string_view kBlick = "ShaderBlick";

    static constexpr const char* kOffsetUniform = "u_offset";

    static KXShaderCache* sharedShaderCache();
    static void purgeSharedShaderCache();
    static bool takesOffset(std::string_view key);

    bool init();
    void loadShaders();
    // Makes the program the one of this type, which counts the keys above from 0. Other types do nothing.
    static void loadShader(engine::ShaderProgram* program, int type);
    // For a new GL context.
    void reloadShaders();

    // Null for an unknown key.
    engine::ShaderProgram* programForKey(std::string_view key) const;

private:
    std::map<std::string_view, engine::Ref<engine::ShaderProgram>> programs;
};
