/*
 * Builds a button from optional pictures and a label, and turns touches into a pressed look,
 * delegate calls and clicks. The three init versions build on each other: label on pictures,
 * pictures on bare size. While a touch is followed, tracking is true and sliding over the edge
 * switches the look back and forth; lifting the finger releases it and decides whether it was a
 * click. The pressed flag holds the state last shown and is kept apart from tracking, since a
 * finger can be followed while the button is up.
 */
#include "ui/KXButton.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/DebugFrame.h"
#include "ui/Fader.h"
#include "ui/KXLabelTTF.h"
#include "ui/Pictures.h"

using namespace engine;

namespace {

// How far from the centre a touch counts, as a fraction of the size. A finger that is down may stray further.
constexpr double kPressReach = 0.5;
constexpr double kReleaseReach = 0.8;
// Fingers land below where their owners aim.
constexpr double kReachBelow = 1.2;

// How far a guarded tap may travel: as fractions of the diagonal, and in points along either axis.
constexpr float kTravelLimit = 0.5f;
// The strict guard applies both limits, and passing either one makes the touch a drag.
constexpr float kStrictTravelLimit = 1.0f / 16;
constexpr float kStrictAxisLimit = 20;

constexpr float kFadeSeconds = 0.1f;
constexpr float kPressedScale = 0.97f;
constexpr float kPressedTextScale = 0.99f;
constexpr float kReturnedTextScale = 0.98f;
constexpr uint8_t kPressedTextOpacity = 128;
constexpr float kTextShare = 0.8f;
constexpr int kTextFadeTag = 88466;

enum Z { kNormalZ, kPressedZ, kTextZ };

// Does nothing while an earlier fade of the text is still running.
void fadeText(Node& text, uint8_t opacity, float scale) {
    if (!text.getActionByTag(kTextFadeTag)) {
        text.runAction(act::tagged(kTextFadeTag, act::fadeTo(kFadeSeconds, opacity)));
        // The scale jumps at once while the opacity takes its 0.1 seconds.
        text.setScale(scale);
    }
}

} // namespace

KXButton* KXButton::create(Size size, Callback onClick) {
    return engine::create<KXButton>(size, std::move(onClick));
}

KXButton* KXButton::create(const std::string& normal, const std::string& pressed, Callback onClick) {
    return create(normal, pressed, Size{}, std::move(onClick));
}

KXButton* KXButton::create(const std::string& normal, const std::string& pressed, Size size,
                           Callback onClick) {
    return engine::create<KXButton>(normal, pressed, size, std::move(onClick));
}

KXButton* KXButton::create(const std::string& normal, const std::string& pressed, const std::string& text,
                           const std::string& font, float fontSize, Callback onClick) {
    return create(normal, pressed, Size{}, text, font, fontSize, std::move(onClick));
}

KXButton* KXButton::create(const std::string& normal, const std::string& pressed, const std::string& text,
                           const std::string& font, float fontSize, Color textColour, Color outlineColour,
                           Callback onClick) {
    return create(normal, pressed, Size{}, text, font, fontSize, textColour, outlineColour,
                  std::move(onClick));
}

KXButton* KXButton::create(const std::string& normal, const std::string& pressed, Size size,
                           const std::string& text, const std::string& font, float fontSize,
                           Callback onClick) {
    return create(normal, pressed, size, text, font, fontSize, kWhite, kBlack, std::move(onClick));
}

KXButton* KXButton::create(const std::string& normal, const std::string& pressed, Size size,
                           const std::string& text, const std::string& font, float fontSize, Color textColour,
                           Color outlineColour, Callback onClick) {
    return engine::create<KXButton>(normal, pressed, size, text, font, fontSize, textColour, outlineColour,
                                    std::move(onClick));
}

bool KXButton::init(Size size, Callback callback) {
    onClick = std::move(callback);
    setContentSize(size);
    return KXControl::init();
}

bool KXButton::init(const std::string& normalFile, const std::string& pressedFile, Size size,
                    Callback callback) {
    normalImage = slicedPicture(normalFile, size);
    addChild(normalImage, kNormalZ);

    pressedImage = slicedPicture(pressedFile, size);
    if (pressedImage) {
        // Starts where a finished fade-out would leave it, so that the first press fades in from
        // nothing.
        pressedImage->setVisible(false);
        pressedImage->setOpacity(0);
        pressedImage->setScale(kPressedScale);
        addChild(pressedImage, kPressedZ);
    }
    // The normal picture decides the hit area, so a zero size becomes the picture's own. Without
    // that picture the given size is kept as it is.
    return init(normalImage ? normalImage->getContentSize() : size, std::move(callback));
}

bool KXButton::init(const std::string& normalFile, const std::string& pressedFile, Size size,
                    const std::string& text, const std::string& font, float fontSize, Color textColour,
                    Color outlineColour, Callback callback) {
    if (!init(normalFile, pressedFile, size, std::move(callback))) {
        return false;
    }
    textLabel = KXLabelTTF::create(text, Size{}, HAlign::Center, VAlign::Center, font, fontSize, textColour,
                                   outlineColour, /*manualUpdate=*/true);
    textLabel->setAnchorPoint(anchor::kBottomLeft);
    // The label gets 80 percent of each side: a picture of 200x50 leaves it 160x40. Without a
    // picture there is nothing to fit it to, and it keeps its font size.
    if (normalImage) {
        textLabel->fitTo(normalImage->getContentSize() * kTextShare);
    }
    addChild(textLabel, kTextZ);
    return true;
}

void KXButton::setDelegate(Node* node) {
    if (!node || dynamic_cast<KXButtonProtocol*>(node)) {
        delegate = node;
    }
}

void KXButton::setText(const std::string& text) {
    if (textLabel) {
        textLabel->setString(text);
        // The label was created with manual updates, so a new string has to be followed by this
        // call.
        textLabel->updateTexture();
    }
}

void KXButton::setColor(Color text, Color outline) {
    // Kept even without a label, because getDisplayedColor answers from this field.
    displayedColor = text;
    if (textLabel) {
        textLabel->setColor(text, outline);
    }
}

void KXButton::setTextAnchorPoint(Vec2 anchor) {
    if (textLabel) {
        textLabel->setAnchorPoint(anchor);
    }
}

void KXButton::setTextPositionX(float x) {
    if (textLabel) {
        textLabel->setPositionX(x);
    }
}

float KXButton::getTextPositionX() const {
    return textLabel ? textLabel->getPositionX() : 0;
}

void KXButton::setDebugMode(bool on) {
    // The origin is the centre, so the area begins at minus half the size: a 200x50 button is
    // framed from (-100, -25).
    const Rect area{-getContentSize().center(), getContentSize()};
    showDebugFrame(*this, on ? std::optional{area} : std::nullopt);
}

void KXButton::setOpacity(uint8_t value) {
    // Past the control's own version, which would fade the pressed image too.
    Layer::setOpacity(value); // NOLINT(bugprone-parent-virtual-call)
    for (const auto& child : getChildren()) {
        // A hidden child is passed over and keeps the opacity it had.
        if (child != pressedImage && child->isVisible() && child->hasOpacity()) {
            child->setOpacity(value);
        }
    }
}

void KXButton::visit() {
    // The normal picture takes the pressed one's scale of 0.97 for as long as that one is visible.
    // It returns to 1 only when the fade-out has ended and hidden the pressed picture, so the two
    // outlines match during the fade.
    if (normalImage && pressedImage) {
        normalImage->setScale(pressedImage->isVisible() ? pressedImage->getScale() : 1);
    }
    KXControl::visit();
}

bool KXButton::onTouchBegan(const Touch& touch) {
    if (!isVisible() || !getEnabled()) {
        return false;
    }
    lastTouch = touch.getLocation();
    // Judged anew for each touch that begins, so one that lands outside also ends the tracking of
    // an earlier finger.
    tracking = isWithin(kPressReach, lastTouch);
    if (!tracking) {
        return false;
    }
    touchStart = lastTouch;
    // The state may be pressed already, through an earlier finger or setPressedEnable; the
    // delegate is then not told again.
    if (!pressed) {
        showPressed(Cause::Touch);
    }
    return true;
}

void KXButton::onTouchMoved(const Touch& touch) {
    // Acts only when the finger has crossed the edge since the last change. On a button 200 wide a
    // touch must begin within 100 of the centre, but the look comes up only beyond 160 and goes
    // down again once the finger is back within it.
    if (!tracking || isWithin(kReleaseReach, touch.getLocation()) == pressed) {
        return;
    }
    if (pressed) {
        showReleased(Cause::Slide);
    } else {
        showPressed(Cause::Slide);
    }
}

void KXButton::onTouchEnded(const Touch& touch) {
    if (!std::exchange(tracking, false)) {
        // A second finger elsewhere ended the tracking; the button must still come up.
        if (pressed) {
            showReleased(Cause::Touch);
        }
        return;
    }
    // Comes before the click, so the delegate hears of the release before onClick runs.
    showReleased(Cause::Touch);
    const Vec2 end = touch.getLocation();
    const bool isTap = isWithin(kReleaseReach, end) && !(dragGuard && wasDrag(end));
    // Must wait until wasDrag has run, which compares the end with the point that onTouchBegan
    // stored here.
    lastTouch = end;
    // Asked again because the button may have been disabled while the finger was down, or by the
    // delegate just now.
    if (isTap && getEnabled()) {
        report(onClick);
    }
}

// In double precision and with the bounds, so that a touch on the very edge counts whatever the size.
bool KXButton::isWithin(double reach, Vec2 worldPoint) const {
    const Vec2 point = convertToNodeSpace(worldPoint);
    const double x = point.x;
    const double y = point.y;
    const double side = reach * getContentSize().width;
    const double top = reach * getContentSize().height;
    // For a height of 50 the pressing reach is 25 above the centre and 25 * 1.2 = 30 below it; for
    // a finger already down it is 40 and 48.
    return -side <= x && x <= side && -top * kReachBelow <= y && y <= top;
}

bool KXButton::wasDrag(Vec2 end) const {
    // Takes the content scale out of the distance, while the diagonal is measured in world points.
    // At a scale of 1 a 160x120 button has a diagonal of 200, so a tap may travel 100, or 12.5
    // under the strict guard.
    const float travel = glm::distance(touchStart, end) / contentScale();
    const float diagonal =
        glm::distance(convertToWorldSpace({0, 0}), convertToWorldSpace(getContentSize().at(1, 1)));
    if (!strictDragGuard) {
        return travel > diagonal * kTravelLimit;
    }
    // The axis limit matters on large buttons: a diagonal of 640 would allow 40 points of travel,
    // but more than 20 along one axis is already a drag.
    const Vec2 shift = glm::abs(end - lastTouch);
    return travel > diagonal * kStrictTravelLimit || shift.x > kStrictAxisLimit || shift.y > kStrictAxisLimit;
}

void KXButton::showPressed(Cause cause) {
    // The delegate is told before the flag changes, so isPressed still gives the old state inside
    // its handler. The same holds in showReleased.
    if (KXButtonProtocol* told = listener()) {
        told->onButtonPress(this);
    }
    fadeShown(pressedImage, true, kFadeSeconds);
    for (Node* text : texts()) {
        // Text shrinks to 0.99 on a fresh touch and to 0.98 when the finger slides back in.
        fadeText(*text, kPressedTextOpacity, cause == Cause::Touch ? kPressedTextScale : kReturnedTextScale);
    }
    pressed = true;
}

void KXButton::showReleased(Cause cause) {
    if (KXButtonProtocol* told = listener()) {
        told->onButtonRelease(this);
    }
    fadeShown(pressedImage, false, kFadeSeconds);
    for (Node* text : texts()) {
        if (cause == Cause::Touch) {
            // fadeText gives way to a running fade, so the dimming must be stopped first.
            // Otherwise a tap shorter than 0.1 seconds would leave the text dimmed.
            text->stopActionByTag(kTextFadeTag);
        }
        fadeText(*text, kOpaque, 1);
    }
    pressed = false;
}

KXButtonProtocol* KXButton::listener() const {
    // The cast of a null pointer is null, so callers need only one check for having no delegate.
    return dynamic_cast<KXButtonProtocol*>(delegate.get());
}

std::vector<Node*> KXButton::texts() const {
    // Looked up on every call, so the extra text may be added or removed at any time. Whichever of
    // the two is absent is dropped from the list.
    std::vector<Node*> found{textLabel.get(), getChildByTag(kExtraTextTag)};
    std::erase(found, nullptr);
    return found;
}
