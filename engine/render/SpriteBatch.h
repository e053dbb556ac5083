#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>

namespace engine {

class ShaderProgram;
class Texture;
struct Material;

// A container for the sprites of one sheet. Its program, mask and blend function, where set, hold for every
// sprite below it that shows its texture. Any other node is welcome too, and is drawn as usual.
class SpriteBatch : public Node {
public:
    // Null when the picture is missing.
    static SpriteBatch* create(const std::string& file);
    static SpriteBatch* createWithTexture(Texture* texture);

    SpriteBatch();
    ~SpriteBatch() override;
    bool init(const std::string& file);
    bool init(Texture* sheet);

    Texture* getTexture() const;
    void setBlendFunc(BlendFunc value) { blendFunc = value; }
    void setShaderProgram(ShaderProgram* value);
    ShaderProgram* getShaderProgram() const;
    void setMaskTexture(Texture* value);
    Texture* getMaskTexture() const;

    // For a sprite that is being drawn: applies the settings of the batch that it is in, if any.
    static void applyEnclosing(Material& material);

protected:
    void drawWithChildren() override;

private:
    Ref<Texture> texture;
    Ref<Texture> mask;
    Ref<ShaderProgram> program;
    std::optional<BlendFunc> blendFunc;
};

} // namespace engine
