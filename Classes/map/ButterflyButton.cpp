/*
 * Shows the event's icon with a countdown below it and passes taps on to a callback, if one is
 * set. Each nsUpdate notice rewrites the time, or removes the button once the event is no longer
 * valid.
 */
#include "map/ButterflyButton.h"

#include "dialogs/StageConnection.h"
#include "map/MapLook.h"
#include "state/events/ButterflyChallenge.h"
#include "utils/TimeUtils.h"

bool ButterflyButton::init() {
    KXButton* button = kit::button("maps/butterfly/icon.png", {this, &ButterflyButton::onTouchButton});
    button->setSwallowsTouches(true);
    addChild(button);
    timerLabel =
        place(this, kit::label("00:00", 48, kBadgeInk), {0, -kit::designSize(button).height / 2 - 30});
    kit::listen(this, TimeUtils::nsUpdate, &ButterflyButton::onUpdateTimer);
    return true;
}

void ButterflyButton::onEnter() {
    Node::onEnter();
    // Replaces the 00:00 from init at once, without waiting for the next notice.
    onUpdateTimer();
}

void ButterflyButton::onUpdateTimer() {
    const ButterflyChallenge* event = ButterflyChallenge::getInstance();
    if (event->isValid()) {
        timerLabel->setString(TimeUtils::formatTime(event->getLeftTime()));
    } else {
        removeFromParent();
    }
}

void ButterflyButton::onTouchButton() {
    kit::playClick();
    if (touchCallback) {
        touchCallback();
    }
}
