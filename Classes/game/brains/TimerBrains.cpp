/*
 * Draws a clock over a bubble and turns it with the timer ticks. The clock is the bubble's second
 * sprite, so each method looks it up there.
 */
#include "game/brains/TimerBrains.h"

#include "game/Media.h"
#include "game/bubble/Bubble.h"

using namespace engine;

void BrainClock::loadContent(BubbleColor /*newColor*/) {
    loadPicture(picture);
    addOverlay("timer_clock.png");
}

void BrainClock::onStateIdle() {
    if (Sprite* clock = bubble->getSecondSprite()) {
        clock->stopAllActions();
        clock->setRotation(0);
    }
}

void BrainClock::onStateDestroy() {
    BrainBase::onStateDestroy();
    burst();
    bubble->remSecondSprite();
}

void BrainClock::onEventTimerTick(Bubble* /*other*/, const BubbleInfo& /*info*/) {
    // Half a turn for a tick, and none unless the bubble is active.
    if (Sprite* clock = bubble->getSecondSprite(); clock && bubble->hasState(StateId::Active)) {
        clock->runAction(act::rotateBy(0.5f, 180));
    }
}
