#pragma once

#include "ui/KXControl.h"

#include <string>

class KXLabelTTF;

// Hears of a button going down and coming up again.
class KXButtonProtocol {
public:
    virtual void onButtonPress(engine::Node* button) = 0;
    virtual void onButtonRelease(engine::Node* button) = 0;

protected:
    ~KXButtonProtocol() = default;
};

// The push button: two pictures or a bare hit area, with an optional label. Its origin is its centre.
//
// Sizes are points. A zero size leaves the pictures at their own; any other stretches them as 9-slices.
// Empty picture names give a button without pictures.
class KXButton : public KXControl {
public:
    // A child with this tag dims and shrinks along with the label.
    static constexpr int kExtraTextTag = 88468;

    static KXButton* create(engine::Size size, engine::Callback onClick);
    static KXButton* create(const std::string& normal, const std::string& pressed, engine::Callback onClick);
    static KXButton* create(const std::string& normal, const std::string& pressed, engine::Size size,
                            engine::Callback onClick);
    static KXButton* create(const std::string& normal, const std::string& pressed, const std::string& text,
                            const std::string& font, float fontSize, engine::Callback onClick);
    static KXButton* create(const std::string& normal, const std::string& pressed, const std::string& text,
                            const std::string& font, float fontSize, engine::Color textColour,
                            engine::Color outlineColour, engine::Callback onClick);
    static KXButton* create(const std::string& normal, const std::string& pressed, engine::Size size,
                            const std::string& text, const std::string& font, float fontSize,
                            engine::Callback onClick);
    static KXButton* create(const std::string& normal, const std::string& pressed, engine::Size size,
                            const std::string& text, const std::string& font, float fontSize,
                            engine::Color textColour, engine::Color outlineColour, engine::Callback onClick);

    bool init(engine::Size size, engine::Callback onClick);
    bool init(const std::string& normal, const std::string& pressed, engine::Size size,
              engine::Callback onClick);
    bool init(const std::string& normal, const std::string& pressed, engine::Size size,
              const std::string& text, const std::string& font, float fontSize, engine::Color textColour,
              engine::Color outlineColour, engine::Callback onClick);

    // A node that is no KXButtonProtocol is refused; null clears the delegate.
    void setDelegate(engine::Node* node);

    // Without a label these do nothing.
    KXLabelTTF* getTextLabel() const { return textLabel; }
    void setText(const std::string& text);
    using KXControl::setColor;
    void setColor(engine::Color text, engine::Color outline);
    void setTextAnchorPoint(engine::Vec2 anchor);
    void setTextPositionX(float x);
    float getTextPositionX() const;

    // These change the state without playing its effect.
    void setPressedEnable() { pressed = true; }
    void setPressedDisable() { pressed = false; }
    bool isPressed() const { return pressed; }
    // Where the latest touch began or ended, in the world.
    engine::Vec2 getLastTouch() const { return lastTouch; }
    void setDebugMode(bool on);

    engine::Color getDisplayedColor() const override { return displayedColor; }
    void setOpacity(uint8_t value) override;
    void visit() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    // For buttons on something that scrolls: a touch that travelled half the button's diagonal is no tap.
    bool dragGuard = false;
    // With dragGuard: the finger must have stayed almost still.
    bool strictDragGuard = false;

private:
    enum class Cause { Touch, Slide };

    bool isWithin(double reach, engine::Vec2 worldPoint) const;
    bool wasDrag(engine::Vec2 end) const;
    void showPressed(Cause cause);
    void showReleased(Cause cause);
    KXButtonProtocol* listener() const;
    std::vector<engine::Node*> texts() const;

    engine::Callback onClick;
    engine::WeakRef<engine::Node> delegate;
    engine::Ref<engine::Node> normalImage;
    engine::Ref<engine::Node> pressedImage;
    engine::Ref<KXLabelTTF> textLabel;
    engine::Vec2 touchStart{0, 0};
    engine::Vec2 lastTouch{0, 0};
    engine::Color displayedColor = engine::kBlack;
    bool tracking = false;
    bool pressed = false;
};
