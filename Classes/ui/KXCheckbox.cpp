/*
 * Flips a mark over a background picture when a touch both begins and ends on that picture. The
 * touch handlers change the checked flag and then call update, which brings the mark in line and
 * reports to the owner.
 */
#include "ui/KXCheckbox.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "ui/Fader.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.6f;
enum Z { kBackgroundZ, kMarkZ };

} // namespace

KXCheckbox* KXCheckbox::create() {
    return engine::create<KXCheckbox>();
}

KXCheckbox* KXCheckbox::create(const std::string& background, const std::string& mark, Callback onChange) {
    return engine::create<KXCheckbox>(background, mark, std::move(onChange));
}

bool KXCheckbox::init(const std::string& backgroundFile, const std::string& markFile, Callback callback) {
    background = Sprite::create(backgroundFile);
    addChild(background, kBackgroundZ);
    mark = Sprite::create(markFile);
    if (mark) {
        // Hidden as well, or it would flash up while its window fades in.
        mark->setVisible(false);
        mark->setOpacity(0);
        addChild(mark, kMarkZ);
    }
    onChange = std::move(callback);
    return KXControl::init();
}

void KXCheckbox::update() {
    // Does not compare with the earlier state, so each call reports, even if nothing has changed.
    fadeShown(mark, checked, kFadeSeconds);
    report(onChange);
}

void KXCheckbox::onEnter() {
    // Entering the scene enables the box again, whatever was set before.
    setEnabled(true);
    KXControl::onEnter();
}

void KXCheckbox::onExit() {
    setEnabled(false);
    KXControl::onExit();
}

bool KXCheckbox::onTouchBegan(const Touch& touch) {
    touchStart = touch.getLocation();
    // Refusing the touch without a background is what lets onTouchEnded use the picture unchecked.
    return getEnabled() && background && touches(touch, *background);
}

void KXCheckbox::onTouchEnded(const Touch& touch) {
    const float travel = glm::distance(touchStart, touch.getLocation()) / contentScale();
    // The limit is half the background's diagonal: for a 60x80 picture a touch that travelled more
    // than 50 changes nothing.
    if (dragGuard && travel > glm::length(background->getContentSize().center())) {
        return;
    }
    if (touches(touch, *background)) {
        checked = !checked;
        update();
    }
}
