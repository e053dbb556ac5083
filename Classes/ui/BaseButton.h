#pragma once

#include "ui/KXControl.h"

#include <functional>

// A button made of a normal look, a pressed look and an overlay above both, which reports through functions.
// Its origin is its centre.
class BaseButton : public KXControl {
public:
    using Handler = std::function<void(BaseButton*)>;

    // The node itself is not asked.
    static bool isAncestorsVisible(const engine::Node* node);

    bool init();

    void setCallback(Handler handler) { callback = std::move(handler); }
    void setSwallowTouches(bool value) { setSwallowsTouches(value); }
    bool isEnabled() const { return getEnabled(); }
    engine::Vec2 getGlobalPosition() const { return convertToWorldSpace({0, 0}); }

    engine::Node* getNodeOverlay() const { return overlayNode; }
    engine::Node* getNodeNormalState() const { return normalNode; }
    engine::Node* getNodePressedlState() const { return pressedNode; }

    // Shows the pressed look or the normal one, unless it shows already.
    void callTouchAnimation(bool down);
    void fireCallback();
    void onCallback() { fireCallback(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    // Called after the look has changed.
    Handler onTouchDown;
    Handler onTouchUp;
    // These replace the plain exchange of the two looks.
    Handler touchDownAnimation;
    Handler touchUpAnimation;

    // A finger that moved far does not click.
    bool checkTouchDistance = false;
    // A finger that is down may stray as far again beyond the edge.
    bool wideTouchArea = true;

protected:
    static constexpr int kOverlayZ = 1000;

    void showLook(bool down);

    engine::Ref<engine::Node> overlayNode;
    engine::Ref<engine::Node> normalNode;
    engine::Ref<engine::Node> pressedNode;

private:
    bool isInBox(const engine::Touch& touch, bool wide) const;

    Handler callback;
    engine::Vec2 startPoint{0, 0};
    bool tracking = false;
    bool pressedShown = false;
};
