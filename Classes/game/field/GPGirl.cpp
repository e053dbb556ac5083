/*
 * Builds a figure from sprites hung on one another and starts its endless idle motions; swing adds
 * a short one-off movement. The stick hangs on the hand and the flame on the stick, so each
 * follows its parent, and init must add them in that order.
 */
#include "game/field/GPGirl.h"

#include "game/Media.h"

using namespace engine;

namespace {

// The stick's angle at rest: addStick sets it and swing returns to it.
constexpr float kStickAngle = -6.3f;

Sprite* addLimb(Node* parent, const char* frameName, Vec2 position, Vec2 pivot = anchor::kCenter, int z = 0) {
    Sprite* limb = media::sprite(frameName);
    limb->setAnchorPoint(pivot);
    limb->setPosition(position);
    parent->addChild(limb, z);
    return limb;
}

ActionPtr blinkThenWait(float seconds) {
    return act::sequence(act::fadeTo(0.2f, kOpaque), act::delay(0.1f), act::fadeTo(0.2f, 0),
                         act::delay(seconds));
}

ActionPtr flutter(float frameTime) {
    return media::loop("girl_lenta_%02d.png", 28, frameTime);
}

} // namespace

GPGirl* GPGirl::create(Look look) {
    return engine::create<GPGirl>(look);
}

bool GPGirl::init(Look look) {
    // Comes first, as addEyes places the lids by the body's width.
    setFrame("game_girl_body.png");
    addEyes();
    hand = addLimb(this, "game_girl_hand.png", {60, 233}, {0.5f, 0.9f});
    addLimb(this, "game_girl_hand_overlay.png", {52, 238});
    addRibbon();
    addStick();
    if (look == Look::Full) {
        addFinery();
    }
    return true;
}

void GPGirl::swing() {
    // Both movements take 0.4 seconds. The stick's turn adds to the hand's, because it is the
    // hand's child.
    hand->runAction(act::sequence(act::rotateTo(0.2f, 2), act::rotateTo(0.2f, 0)));
    stick->runAction(act::sequence(act::rotateTo(0.2f, -10.5f), act::rotateTo(0.2f, kStickAngle)));
}

// The picture is of closed lids.
void GPGirl::addEyes() {
    Sprite* lids = addLimb(this, "game_girl_eyes.png", {getContentSize().width / 2 + 20, 284});
    // Each blink takes 0.5 seconds, so the two waits start blinks 3.6 and 5.2 seconds apart by
    // turns, which looks less mechanical.
    lids->runAction(media::cycle(blinkThenWait(3.1f), blinkThenWait(4.7f)));
}

void GPGirl::addRibbon() {
    Sprite* swaying = addLimb(this, "girl_lenta_00.png", {50, 233}, {0.9f, 0.9f});
    swaying->runAction(flutter(0.06f));
    // Runs beside the flutter: one changes the frame, the other the angle.
    swaying->runAction(media::cycle(act::rotateTo(4, 45), act::rotateTo(4, 0)));
}

void GPGirl::addStick() {
    stick = addLimb(hand, "game_girl_stick.png", {83, 10}, anchor::kCenter, -1);
    stick->setRotation(kStickAngle);
}

void GPGirl::addFinery() {
    addLimb(this, "girl_lenta_00.png", {55, 278}, anchor::kTopRight, -1)->runAction(flutter(0.08f));
    Sprite* flame = addLimb(stick, "girl_stick_blue_00.png", {160, 200}, anchor::kCenter, 1);
    flame->runAction(media::loop("girl_stick_blue_%02d.png", 4, 0.05f));
}
