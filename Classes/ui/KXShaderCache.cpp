/*
 * Builds one shader program for each entry of a fixed table and hands them out by key. The table's
 * order defines the type numbers, and the keys lead to program objects that are first created
 * empty and then given their sources. Reloading fills those same objects again, so pointers that
 * others hold stay valid.
 */
#include "ui/KXShaderCache.h"

#include "ui/ShaderSources.h"

#include <array>

using engine::ShaderProgram;

namespace {

struct Recipe {
    std::string_view key;
    const char* vertex;
    const char* fragment;
};

// In the order of their types.
const auto& recipes() {
    using namespace glsl;
    using Cache = KXShaderCache;
    const char* const sprite = ShaderProgram::kSpriteVertexSource;
    const char* const sliding = cAlphaFromGrayscaleTexCoord0_vert;
    // A type is an index into this array, so a new recipe belongs at the end or the later types
    // shift. The entries keep bare pointers, so the source strings must outlive them.
    static const std::array all{
        Recipe{Cache::kMaskColor, sprite, cAlphaFromGrayscaleColor_frag},
        Recipe{Cache::kMask, sprite, cAlphaFromGrayscale_frag},
        Recipe{Cache::kMaskOffsetColor, sliding, cAlphaFromGrayscaleColorTexCoord0_frag},
        Recipe{Cache::kMaskOffset, sliding, cAlphaFromGrayscaleTexCoord0_frag},
        Recipe{Cache::kMaskOffsetBlend, sliding, cAlphaFromGrayscaleTexCoord0BlendGlOneGlOne_frag},
        Recipe{Cache::kContourGaussian, cContour_vert, cContourGaussianAlpha_frag.c_str()},
        Recipe{Cache::kContourAddAlpha, cContour_vert, cContourAddAlpha_frag.c_str()},
        Recipe{Cache::kBlick, sprite, kxBlick_frag},
    };
    return all;
}

engine::Ref<KXShaderCache> shared;

} // namespace

KXShaderCache* KXShaderCache::sharedShaderCache() {
    // After a purge the next call builds a new cache with new program objects.
    if (!shared) {
        shared = engine::create<KXShaderCache>();
    }
    return shared;
}

void KXShaderCache::purgeSharedShaderCache() {
    shared.reset();
}

bool KXShaderCache::takesOffset(std::string_view key) {
    return key == kMaskOffsetColor || key == kMaskOffset || key == kMaskOffsetBlend;
}

bool KXShaderCache::init() {
    loadShaders();
    return true;
}

void KXShaderCache::loadShaders() {
    for (const Recipe& recipe : recipes()) {
        // This replaces any program already under the key, which reloadShaders avoids.
        programs[recipe.key] = engine::makeRef<ShaderProgram>();
    }
    reloadShaders();
}

void KXShaderCache::loadShader(ShaderProgram* program, int type) {
    // With eight recipes the types 0 to 7 pass, while -1 and 8 leave the program as it was.
    if (type < 0 || type >= std::ssize(recipes())) {
        return;
    }
    const Recipe& recipe = recipes()[type];
    program->setSources(recipe.vertex, recipe.fragment);
    // A sliding program starts with its picture in place, and a reload sets it back there.
    if (takesOffset(recipe.key)) {
        program->setUniform(kOffsetUniform, engine::Vec2{0, 0});
    }
}

void KXShaderCache::reloadShaders() {
    for (int type = 0; type < std::ssize(recipes()); ++type) {
        loadShader(programs.at(recipes()[type].key), type);
    }
}

ShaderProgram* KXShaderCache::programForKey(std::string_view key) const {
    const auto found = programs.find(key);
    return found == programs.end() ? nullptr : found->second.get();
}
