/*
 * Builds a button from two pictures and chooses how its look changes on press and release. The
 * create overloads turn names into nodes, settle the size and hang the pictures under the base
 * class's two look nodes. setAnimation stores one function per direction in the base class's
 * animation handlers, and those lead to switchAtOnce or springTo. springTo goes through
 * switchAtOnce as well, so each change stops running springs and moves the overlay to the look
 * that is coming.
 */
#include "ui/CustomButton.h"

#include "engine/actions/Actions.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"

using namespace engine;
using ButtonsType = CustomButton::ButtonsType;

namespace {

constexpr float kGrownScale = 1.05f;
constexpr float kShrunkScale = 0.95f;
constexpr float kSpringSeconds = 0.5f;

Node* pictureNamed(const std::string& name, ButtonsType type) {
    if (name.empty()) {
        return nullptr;
    }
    switch (type) {
    case ButtonsType::Frame: return Sprite::createWithFrame(name);
    case ButtonsType::SlicedFrame: return NineSlice::createWithFrame(name);
    case ButtonsType::SlicedFile: return NineSlice::create(name);
    default: return Sprite::create(name);
    }
}

// A missing picture counts as an empty size, so the larger-of-two choice falls to the other one.
Size sizeOf(const Node* picture) {
    return picture ? picture->getContentSize() : Size{};
}

} // namespace

CustomButton* CustomButton::create() {
    return engine::create<CustomButton>();
}

CustomButton* CustomButton::create(Node* normalSprite, Node* pressedSprite, Size size, ButtonsType type) {
    // Each side is settled by itself: pictures of 100x40 and 90x50 with a size of 0x0 give 100x50.
    // Only the sliced types are then stretched to it; plain pictures keep their own size.
    if (size.width == 0) {
        size.width = std::max(sizeOf(normalSprite).width, sizeOf(pressedSprite).width);
    }
    if (size.height == 0) {
        size.height = std::max(sizeOf(normalSprite).height, sizeOf(pressedSprite).height);
    }
    for (Node* picture : {normalSprite, pressedSprite}) {
        if (picture && (type == ButtonsType::SlicedFrame || type == ButtonsType::SlicedFile)) {
            picture->setContentSize(size);
        }
    }
    CustomButton* button = create();
    // Replaces the instant change that init has just set.
    button->setAnimation(AnimationTouchDown::ElasticShrink, AnimationTouchUp::ElasticBack);
    button->setContentSize(size);
    button->normalNode->addChild(normalSprite);
    button->pressedNode->addChild(pressedSprite);
    return button;
}

CustomButton* CustomButton::create(const std::string& normalName, const std::string& pressedName, Size size,
                                   ButtonsType type) {
    // Without a pressed name a second node is made from the normal name, because a node can hang
    // under only one parent.
    return create(pictureNamed(normalName, type),
                  pictureNamed(pressedName.empty() ? normalName : pressedName, type), size, type);
}

bool CustomButton::init() {
    setAnimation(AnimationTouchDown::Instant, AnimationTouchUp::Instant);
    return BaseButton::init();
}

void CustomButton::setAnimation(AnimationTouchDown down, AnimationTouchUp up) {
    switch (down) {
    case AnimationTouchDown::Instant: touchDownAnimation = [this](BaseButton*) { switchAtOnce(true); }; break;
    case AnimationTouchDown::ElasticToScale:
        // The scale is read at the moment of the press, so setElasticScale also works after
        // setAnimation.
        touchDownAnimation = [this](BaseButton*) { springTo(true, elasticScale); };
        break;
    case AnimationTouchDown::ElasticGrow:
        touchDownAnimation = [this](BaseButton*) { springTo(true, kGrownScale); };
        break;
    case AnimationTouchDown::ElasticShrink:
        touchDownAnimation = [this](BaseButton*) { springTo(true, kShrunkScale); };
        break;
    }
    switch (up) {
    case AnimationTouchUp::Instant: touchUpAnimation = [this](BaseButton*) { switchAtOnce(false); }; break;
    case AnimationTouchUp::ElasticBack: touchUpAnimation = [this](BaseButton*) { springTo(false, 1); }; break;
    }
}

void CustomButton::setCallback(std::function<void(CustomButton*)> handler) {
    // Wrapping an empty function would give the base class a callback that looks set but throws
    // when it is called.
    if (!handler) {
        return BaseButton::setCallback({});
    }
    BaseButton::setCallback([this, handler = std::move(handler)](BaseButton*) { handler(this); });
}

void CustomButton::switchAtOnce(bool down) {
    for (Node* look : {normalNode.get(), pressedNode.get()}) {
        // A spring left running would go on changing the scale after the reset below.
        look->stopAllActions();
        look->setScale(1);
    }
    // The overlay has one parent at a time, so it must leave the old look first; the button's own
    // reference keeps it alive in between.
    overlayNode->removeFromParent(/*withCleanup=*/false);
    (down ? pressedNode : normalNode)->addChild(overlayNode, kOverlayZ);
    showLook(down);
}

void CustomButton::springTo(bool down, float scale) {
    Node* coming = down ? pressedNode : normalNode;
    Node* going = down ? normalNode : pressedNode;
    // Read before switchAtOnce, which sets both scales back to 1. If a shrinking press is let go
    // when the pressed look has reached 0.97, the normal look starts at 0.97 and springs to 1
    // without a jump.
    const float from = going->getScale();
    switchAtOnce(down);
    going->setScale(scale);
    coming->setScale(from);
    coming->runAction(act::elasticOut(act::scaleTo(kSpringSeconds, scale)));
}
