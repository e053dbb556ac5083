/*
 * Shows a message across the middle of the running scene and takes it away again. The object
 * itself is not put on stage: open() builds a separate group in the scene with a touch mask, a
 * backdrop and the text, and close() removes that group. Without a running scene, open() shows
 * nothing.
 */
#include "dialogs/TZFloatLabel.h"

#include "dialogs/KXDialogWindowMask.h"
#include "dialogs/Kit.h"
#include "dialogs/WindowLook.h"
#include "ui/Pictures.h"

using namespace engine;

namespace {

// The band across the screen, which is scaled to the screen's width.
constexpr Size kBand{640, 150};
// The fades, the swelling and the timer that calls close() share this time, so they end together.
constexpr float kLifeSeconds = 3;
constexpr int kAboveEverything = 10000;

// One second to appear, one to stay and one to vanish.
ActionPtr appearAndVanish() {
    constexpr float kPhase = kLifeSeconds / 3;
    return act::sequence(act::fadeTo(kPhase, kOpaque), act::delay(kPhase), act::fadeTo(kPhase, 0));
}

} // namespace

TZFloatLabel* TZFloatLabel::create(const std::string& text) {
    auto* label = make<TZFloatLabel>();
    return label->initFloatLabel(text) ? label : nullptr;
}

bool TZFloatLabel::initFloatLabel(const std::string& message) {
    text = message;
    setPosition(winSize().center());
    setContentSize({});
    return true;
}

void TZFloatLabel::open() {
    Scene* scene = runningScene();
    if (!scene) {
        return;
    }
    messageLayer = place(scene, kit::group(), kit::kCenter,
                         {.z = kAboveEverything, .scale = winSize().width / kBand.width});
    messageLayer->addChild(KXDialogWindowMask::create());
    addBackdrop();
    addText();
    // The action is what keeps this object alive.
    scene->runAfter(kLifeSeconds, {this, &TZFloatLabel::close});
}

void TZFloatLabel::close() {
    // The reference is dropped with the group, so a second call does nothing.
    if (messageLayer) {
        messageLayer->removeFromParent();
        messageLayer.reset();
    }
}

void TZFloatLabel::addBackdrop() {
    if (Sprite* backdrop = stretchedPicture(window_look::kBackMask, kBand)) {
        place(messageLayer, backdrop, kit::kOrigin, {.z = kit::kBehind, .opacity = 0})
            ->runAction(appearAndVanish());
    }
}

void TZFloatLabel::addText() {
    // The band is scaled to the screen, not by the content scale, so its points count as they are.
    const Size box = Size{kBand.width * 0.8f, kBand.height * 0.99f} * contentScale();
    auto* label = kit::lightLabel(text, 40 * contentScale(), {.box = box, .fit = box});
    place(messageLayer, label, kit::kOrigin, {.z = kit::kAbovePlate, .scale = 0.1f, .opacity = 0});
    label->runAction(appearAndVanish());
    // Runs alongside the fade: the text grows from 0.1 to 0.9 in the first 1.5 seconds and on to 2
    // in the rest.
    label->runAction(act::sequence(act::ease(Ease::SineOut, act::scaleTo(kLifeSeconds / 2, 0.9f)),
                                   act::ease(Ease::SineIn, act::scaleTo(kLifeSeconds / 2, 2)),
                                   act::removeSelf()));
}
