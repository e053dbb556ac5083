/*
 * Turns touches on the track into a value and shows that value by the thumb's place and the bar's
 * width. Both setValue and a touch store the value and then call update, which moves the thumb at
 * once or by an action. The bar does not follow the value itself: each visit reads where the thumb
 * is at that moment, so the bar grows along with a glide.
 */
#include "ui/KXSlider.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

// The share of the track along which the thumb moves.
constexpr float kLengthFactor = 0.75f;
constexpr float kShortestGlide = 0.001f;
constexpr int kThumbZ = 2;

} // namespace

KXSlider* KXSlider::create() {
    return engine::create<KXSlider>();
}

KXSlider* KXSlider::create(const std::string& track, const std::string& bar, const std::string& thumb,
                           Callback onChange) {
    return engine::create<KXSlider>(track, bar, thumb, std::move(onChange));
}

bool KXSlider::init(const std::string& trackFile, const std::string& barFile, const std::string& thumbFile,
                    Callback callback) {
    track = Sprite::create(trackFile);
    bar = Sprite::create(barFile);
    thumb = Sprite::create(thumbFile);
    // Checked before anything is attached, so a missing picture leaves no half-built slider.
    if (!track || !bar || !thumb) {
        return false;
    }
    onChange = std::move(callback);
    // The full size is kept because fillUpToThumb later cuts the bar down.
    barSize = bar->getContentSize();
    bar->setAnchorPoint(anchor::kBottomLeft);
    track->addChild(bar);
    addChild(track);
    addChild(thumb, kThumbZ);
    setContentSize(track->getContentSize());
    return KXControl::init();
}

void KXSlider::setValue(float newValue) {
    // Written so that a NaN, for which both comparisons fail, also becomes 0.
    value = newValue >= 0 && newValue <= 1 ? newValue : 0;
    update();
}

void KXSlider::update() {
    if (!thumb) {
        return;
    }
    // Places count from the middle: on a track 200 wide the thumb has 150 to move in, so 0.7 gives
    // 0.2 * 150 = 30 and 0 gives -75.
    const Vec2 place{(value - 0.5f) * usableLength(), 0};
    // An earlier glide would otherwise go on pulling the thumb to its old goal.
    thumb->stopAllActions();
    if (dragging || moveDuration < kShortestGlide) {
        thumb->setPosition(place);
    } else {
        thumb->runAction(act::moveTo(moveDuration, place));
    }
}

void KXSlider::onEnter() {
    setEnabled(true);
    KXControl::onEnter();
}

void KXSlider::onExit() {
    setEnabled(false);
    KXControl::onExit();
}

void KXSlider::visit() {
    if (thumb) {
        fillUpToThumb();
    }
    KXControl::visit();
}

bool KXSlider::onTouchBegan(const Touch& touch) {
    if (!isVisible() || !getEnabled() || !track || !touches(touch, *track)) {
        return false;
    }
    // The first touch lets the thumb glide to the finger; only a move makes it jump along. Nothing
    // is reported until the finger moves or lifts.
    dragging = false;
    follow(touch);
    return true;
}

void KXSlider::onTouchMoved(const Touch& touch) {
    if (isVisible() && getEnabled()) {
        dragging = true;
        follow(touch);
        updateCallback();
    }
}

void KXSlider::onTouchEnded(const Touch&) {
    dragging = false;
    update();
    updateCallback();
}

float KXSlider::usableLength() const {
    return track->getContentSize().width * kLengthFactor;
}

void KXSlider::follow(const Touch& touch) {
    const float fromMiddle =
        track->convertToNodeSpace(touch.getLocation()).x - track->getContentSize().width / 2;
    // The inverse of the placing in update: 30 to the right of the middle gives 0.5 + 30 / 150 =
    // 0.7. Touches beyond the usable length end at 0 or 1.
    value = std::clamp(0.5f + fromMiddle / usableLength(), 0.0f, 1.0f);
    update();
}

void KXSlider::fillUpToThumb() {
    const float x = std::clamp(thumb->getPositionX(), -usableLength() / 2, usableLength() / 2);
    thumb->setPositionX(x);
    // lastBarPosition is empty at first, so the first visit always cuts the bar. With a bar 200
    // wide and the thumb at 30, 130 stay visible; a bar narrower than the usable length could go
    // below 0, hence the max.
    if (std::exchange(lastBarPosition, x) != x) {
        bar->setTextureRect({0, 0, std::max(0.0f, barSize.width / 2 + x), barSize.height});
    }
}
