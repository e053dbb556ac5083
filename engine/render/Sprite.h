#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ShaderProgram;
class SpriteFrame;
class Texture;
struct Material;

// A picture, or a rectangle of one, anchored at its centre. Whatever sets the picture also sets the content
// size; changing the content size afterwards does not stretch the picture, scaling does.
class Sprite : public Node {
public:
    // All but the first give null when the picture or frame is missing.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithFrame(const std::string& frameName);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);

    Sprite();
    ~Sprite() override;
    bool init() { return true; }
    bool init(const std::string& file) { return setFile(file); }
    bool init(SpriteFrame* frame) { return setFrame(frame); }
    bool init(Texture* texture) { return setTexture(texture); }

    // Each shows the whole of another picture. If that is missing or null they change nothing, and say so.
    bool setFile(const std::string& file);
    bool setFrame(const std::string& frameName);
    bool setFrame(SpriteFrame* value);
    bool setTexture(Texture* value);
    Texture* getTexture() const;
    // What is shown now; null without a texture.
    Ref<SpriteFrame> getFrame() const;

    // In points, from the texture's top left. It may reach beyond a repeating texture.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect; }

    // Mirrors the picture, but not the children.
    void setFlipX(bool value) { flipX = value; }
    void setFlipY(bool value) { flipY = value; }
    bool isFlipX() const { return flipX; }
    bool isFlipY() const { return flipY; }

    // Until one is set, blending follows the texture.
    void setBlendFunc(BlendFunc value) { blendFunc = value; }
    BlendFunc getBlendFunc() const;
    // Null, or a key that the ShaderCache lacks, brings back the standard program.
    void setShaderProgram(ShaderProgram* value);
    void setShaderProgram(std::string_view key);
    ShaderProgram* getShaderProgram() const;
    // What the program reads as u_mask.
    void setMaskTexture(Texture* value);
    Texture* getMaskTexture() const;

    bool hasOpacity() const override { return true; }
    void draw() override;

protected:
    // Draws a part of the picture in its place; `part` is in fractions of the size, from the bottom left.
    void drawPart(Rect part);

private:
    Material getMaterial() const;

    Ref<Texture> texture;
    Ref<SpriteFrame> frame; // Held so that the cache sees it as used.
    Ref<Texture> mask;
    Ref<ShaderProgram> program;
    Rect textureRect;
    std::optional<BlendFunc> blendFunc;
    bool flipX = false;
    bool flipY = false;
};

} // namespace engine
