#pragma once

#include "engine/render/Sprite.h"

class KXGrid3D;

// A picture's alpha mask is the file of the same name with this appended.
inline constexpr char kMaskFileSuffix[] = ".mask.png";

// A sprite that can take its alpha from a second picture, slide under that mask, and be bent by a grid.
class KXSprite : public engine::Sprite {
public:
    // Null when the picture or frame is missing. Only the first looks for a mask.
    static KXSprite* create(const std::string& file);
    static KXSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static KXSprite* createWithSpriteFrameName(const std::string& name);

    // The red of that picture becomes the alpha. If it cannot be loaded, the program stays as it is.
    void setAlphaFromGrayscale(const std::string& file);
    using Sprite::setShaderProgram;
    // By a key of KXShaderCache.
    void setShaderProgram(std::string_view key);
    // In texture coordinates: 1 is the whole picture.
    void setTextureOffset(engine::Vec2 offset) { textureOffset = offset; }
    engine::Vec2 getTextureOffset() const { return textureOffset; }

    // While its grid is active, the sprite is drawn through that alone, without colour or mask.
    KXGrid3D* getGrid3D() const { return grid; }
    void setGrid3D(KXGrid3D* value);
    // Gives a sprite without a grid an empty, inactive one.
    void setEffect(KXGrid3D* unused);
    void setActionForTexture(int /*tag*/) {}

    void draw() override;

private:
    engine::Ref<KXGrid3D> grid;
    engine::Vec2 textureOffset{0, 0};
    bool offsetShader = false;
};
