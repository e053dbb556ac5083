#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class RenderTarget;
class ShaderProgram;
class Texture;
} // namespace engine

// The text label of nearly every screen. Its origin is the centre of its text; sizes are points.
//
// The text is set larger than asked and scaled back, so that it stays sharp when it swells. It is set again
// after the next visit whenever it has changed, and that resets the label's scale to 1. A label made with
// `manualUpdate` keeps showing its old text and layout until updateTexture().
class KXLabelTTF : public engine::Layer {
public:
    static constexpr float kDefaultShadowOpacity = 0.9f;

    enum class ContourMode : int16_t { Automatic = 0, Gaussian = 1, AddAlpha = 2 };

    static KXLabelTTF* node() { return create(); }
    static KXLabelTTF* create();
    static KXLabelTTF* create(const std::string& text, const std::string& font, float fontSize,
                              bool manualUpdate = false);
    static KXLabelTTF* create(const std::string& text, const std::string& font, float fontSize,
                              engine::Color textColour, engine::Color outlineColour,
                              bool manualUpdate = false);
    static KXLabelTTF* create(const std::string& text, engine::Size dimensions, engine::HAlign hAlign,
                              const std::string& font, float fontSize, bool manualUpdate = false);
    static KXLabelTTF* create(const std::string& text, engine::Size dimensions, engine::HAlign hAlign,
                              engine::VAlign vAlign, const std::string& font, float fontSize,
                              bool manualUpdate = false);
    static KXLabelTTF* create(const std::string& text, engine::Size dimensions, engine::HAlign hAlign,
                              engine::VAlign vAlign, const std::string& font, float fontSize,
                              engine::Color textColour, engine::Color outlineColour,
                              bool manualUpdate = false);

    KXLabelTTF();
    ~KXLabelTTF() override;
    bool init(const std::string& initialText, engine::Size dimensions, engine::HAlign hAlign,
              engine::VAlign vAlign, const std::string& font, float fontSize, engine::Color textColour,
              engine::Color outlineColour, bool manual);

    void setString(const std::string& value);
    const std::string& getString() const { return text; }
    void setDimensions(engine::Size size) { restyle(style.box, size); }
    engine::Size getDimensions() const { return style.box; }
    void setFontSize(float size) { restyle(style.fontSize, size); }
    float getFontSize() const { return style.fontSize; }
    void setFontName(const std::string& name) { restyle(style.font, name); }
    const std::string& getFontName() const { return style.font; }
    void setHorizontalAlignment(engine::HAlign align) { restyle(style.hAlign, align); }
    engine::HAlign getHorizontalAlignment() const { return style.hAlign; }
    void setVerticalAlignment(engine::VAlign align) { restyle(style.vAlign, align); }
    engine::VAlign getVerticalAlignment() const { return style.vAlign; }
    void setOverscale(float factor) { overscale = factor; }
    float getOverscale() const { return overscale; }
    void updateTexture();

    // One colour alone shows only when the text is next set.
    using Layer::setColor;
    void setColor(engine::Color textColour, engine::Color outlineColour);

    // Shrinks each axis until the text fits; a side of 0 is free.
    void fitTo(engine::Size size);
    float getFitScaleX() const { return fitScale.x; }
    float getFitScaleY() const { return fitScale.y; }
    // The size before fitting and scaling. Sets the text now if that has never been done.
    engine::Size getContentSize();
    // The size as it appears in the parent.
    engine::Size getShownSize();
    // Null until the text has been set.
    engine::Label* getLabel() const { return label; }

    void setDebugMode(bool on);
    std::string description() const;

    // These act on the text alone; the label's other children are not scaled.
    void setScaleX(float value) override;
    void setScaleY(float value) override;
    float getScaleX() const override { return textScale.x; }
    float getScaleY() const override { return textScale.y; }

    bool hasOpacity() const override { return true; }
    void setOpacity(uint8_t value) override;
    uint8_t getOpacity() const override;
    engine::Color getDisplayedColor() const override;
    void setCascadeOpacityEnabled(bool value) override;
    void setCascadeColorEnabled(bool value) override;
    bool isCascadeOpacityEnabled() const override;
    bool isCascadeColorEnabled() const override;

    void onExit() override;
    void visit() override;
    void notificationComeToForeground() { updateTexture(); }

    // What KXPostProcessing would draw a contour with.
    engine::Color getShadowColor() const { return outline; }
    float getShadowOpacity() const { return shadowOpacity; }
    // The distance between the contour's samples, in texture coordinates.
    engine::Vec2 getShadowSizeForShader() const;

    // A route to a stroke that bypasses the pass: what is drawn between the two calls goes into the texture.
    static engine::ShaderProgram* prepareShader();
    void beginRender(engine::Texture* texture);
    void endRender();
    bool checkFramebufferStatus() const;

    float shadowOpacity = kDefaultShadowOpacity;
    float shadowSize = 1;
    ContourMode contourMode = ContourMode::Automatic;

private:
    template <typename T>
    void restyle(T& field, const T& value) {
        if (std::exchange(field, value) != value && followsChanges()) {
            updateTexture();
        }
    }

    bool followsChanges() const { return !manualUpdate && !text.empty(); }
    bool makeTexture();
    void capOverscale();
    void applyFitTo();
    void requestContour();

    std::string text;
    engine::TextStyle style;
    engine::Color outline = engine::kBlack;
    engine::Ref<engine::Label> label;
    std::unique_ptr<engine::RenderTarget> strokeTarget;
    engine::Size fitSize;
    engine::Vec2 fitScale{1, 1};
    engine::Vec2 textScale{1, 1};
    float overscale = 1;
    bool manualUpdate = false;
    bool textureDirty = true;
    bool debugMode = false;
};
