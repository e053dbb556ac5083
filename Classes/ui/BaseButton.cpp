/*
 * Follows one touch from press to release and fires the callback when it ends on the button. A
 * touch accepted in onTouchBegan sets the tracking flag, which the later handlers require. The
 * pressed look goes through callTouchAnimation, which acts only on a change.
 */
#include "ui/BaseButton.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace {

// How far a checked touch may travel, as a fraction of the screen's shorter side.
constexpr float kTravelLimit = 1.0f / 30;

} // namespace

// Judges the ancestors alone, not the node itself; a null node or one without a parent counts as
// visible.
bool BaseButton::isAncestorsVisible(const Node* node) {
    const Node* parent = node ? node->getParent() : nullptr;
    return !parent || (parent->isVisible() && isAncestorsVisible(parent));
}

bool BaseButton::init() {
    const auto addHolder = [this](int z) {
        Node* holder = Node::create();
        holder->setCascadeColorEnabled(true);
        holder->setCascadeOpacityEnabled(true);
        addChild(holder, z);
        return holder;
    };
    overlayNode = addHolder(kOverlayZ);
    normalNode = addHolder(0);
    pressedNode = addHolder(0);
    // Needs both look holders to exist already, since it dereferences them.
    showLook(false);
    setIgnoreAnchorPointForPosition(false);
    return KXControl::init();
}

void BaseButton::callTouchAnimation(bool down) {
    if (std::exchange(pressedShown, down) == down) {
        return;
    }
    if (const Handler animation = down ? touchDownAnimation : touchUpAnimation) {
        animation(this);
    } else {
        showLook(down);
    }
    if (const Handler hook = down ? onTouchDown : onTouchUp) {
        hook(this);
    }
}

void BaseButton::fireCallback() {
    // The local copy stays valid if the handler replaces the callback while running.
    if (const Handler running = callback) {
        running(this);
    }
}

bool BaseButton::onTouchBegan(const Touch& touch) {
    if (!isEnabled() || !isVisible() || !isAncestorsVisible(this) || touch.getId() != 0) {
        return false;
    }
    // A press must start in the narrow box; wideTouchArea only counts once tracking has begun.
    tracking = isInBox(touch, /*wide=*/false);
    startPoint = touch.getLocation();
    callTouchAnimation(tracking);
    return tracking;
}

void BaseButton::onTouchMoved(const Touch& touch) {
    if (tracking) {
        callTouchAnimation(isInBox(touch, wideTouchArea));
    }
}

void BaseButton::onTouchEnded(const Touch& touch) {
    if (!std::exchange(tracking, false)) {
        return;
    }
    callTouchAnimation(false);
    // On a 1920 by 1080 screen the limit is 1080 / 30 = 36.
    const float limit = std::min(winSize().width, winSize().height) * kTravelLimit;
    const bool strayed = checkTouchDistance && glm::distance(startPoint, touch.getLocation()) > limit;
    if (isInBox(touch, wideTouchArea) && !strayed) {
        fireCallback();
    }
}

void BaseButton::showLook(bool down) {
    normalNode->setVisible(!down);
    pressedNode->setVisible(down);
}

bool BaseButton::isInBox(const Touch& touch, bool wide) const {
    // The box is centred on the node's origin, so reach is its extent to each side.
    const Vec2 reach = wide ? getContentSize().at(1, 1) : getContentSize().center();
    return Rect::between(-reach, reach).contains(convertToNodeSpace(touch.getLocation()));
}
