/*
 * Shows the running offer as a button with a countdown, and hides or shows itself as offers end
 * and start. A timer ticks each second while the node is in the scene, but it only posts a
 * notification; the observer of that notification writes the label or starts the hiding. Observers
 * and timer are set up in onEnter and dropped in onExit, whereas the button and label already
 * exist after init.
 */
#include "map/SpecialOfferButton.h"

#include "engine/core/NotificationCenter.h"
#include "game/GPCore.h"
#include "game/field/GPField.h"
#include "state/GState.h"
#include "windows/offers/TZDynamicSpecialOffer.h"
#include "windows/offers/TZWindowDynamicSpecialOffer.h"
#include "windows/shop/ShopKit.h"

using namespace engine;

namespace {

constexpr char kNotificationTick[] = "TZNotificationUpdateSpecialOfferButtonExpiriedTime";
constexpr float kSwitchDelay = 0.5f;

TZDynamicSpecialOffer* offer() {
    return TZDynamicSpecialOffer::getInstance();
}

// Inside a level the offer opens only while the level is playing and its field is active. Outside
// a level, or with no level object, nothing holds it back.
bool isLevelBusy() {
    const GPCore* level = GPCore::getInstance();
    return GState::getInstance()->isInGame() && level &&
           !(level->hasState(GPState::Playing) && level->getField()->isActive());
}

} // namespace

SpecialOfferButton* SpecialOfferButton::create() {
    return engine::create<SpecialOfferButton>();
}

bool SpecialOfferButton::init() {
    const std::string normal = offer()->getParameterFile("sidebar_button_normal");
    // Failing here keeps a button from being made when there is no active offer or no picture for
    // it.
    if (!offer()->isActive() || normal.empty()) {
        return false;
    }
    button = KXButton::create(normal, offer()->getParameterFile("sidebar_button_pressed", normal),
                              {this, &SpecialOfferButton::onClick});
    button->setContentSize(button->getContentSize() / 2);
    button->setSwallowsTouches(true);
    place(this, button, offer()->getParameterPoint("sidebar_button"), {.opacity = 0})
        ->runAction(act::fadeTo(1, kOpaque));

    timerHolder = place(this, kit::group(), offer()->getParameterPoint("sidebar_button_timer"), kit::kOnTop);
    updateTimer();
    return true;
}

void SpecialOfferButton::setPriority(int priority) {
    button->setPriority(priority);
}

void SpecialOfferButton::onEnter() {
    Node::onEnter();
    auto& notifications = NotificationCenter::getInstance();
    notifications.addObserver(this, kNotificationTick, &SpecialOfferButton::notificationUpdateTimerValue);
    notifications.addObserver(this, kNotificationActivateSpecialOffer,
                              &SpecialOfferButton::notificationActivateSpecialOffer);
    schedule(&SpecialOfferButton::updateTimerValue, 1);
}

void SpecialOfferButton::onExit() {
    unscheduleAll();
    NotificationCenter::getInstance().removeAllObservers(this);
    Node::onExit();
}

void SpecialOfferButton::updateTimer() {
    timerHolder->removeAllChildren();
    timerLabel = place(timerHolder, kit::label(" ", 30, shop::kCountdownInk), kit::kOrigin,
                       {.z = kit::kFront, .opacity = 0});
    // The label waits out the second in which the button fades in, then fades in itself.
    timerLabel->runAction(act::sequence(act::delay(1), act::fadeTo(1, kOpaque)));
    updateTimerValue();
}

void SpecialOfferButton::updateTimerValue() {
    shop::postNextFrame(kNotificationTick);
}

void SpecialOfferButton::notificationUpdateTimerValue() {
    // When the current offer is over, checkNextOffer gets the chance to supply another, and the
    // countdown then goes on without the button hiding.
    if (offer()->isActive() || offer()->checkNextOffer()) {
        return timerLabel->setString(TZDynamicSpecialOffer::formatCountdown(offer()->getCountdownTimer()));
    }
    unscheduleAll();
    // Show and hide run on this node, so this drops a pending one; the fades run on the children
    // and go on.
    stopAllActions();
    runAction(act::sequence(act::delay(kSwitchDelay), act::hide()));
}

void SpecialOfferButton::notificationActivateSpecialOffer() {
    if (isVisible()) {
        return;
    }
    // Clearing first leaves exactly one timer, whether or not one was still running.
    unscheduleAll();
    schedule(&SpecialOfferButton::updateTimerValue, 1);
    stopAllActions();
    runAction(act::sequence(act::delay(kSwitchDelay), act::show()));
}

void SpecialOfferButton::onClick() {
    if (isLevelBusy()) {
        return;
    }
    kit::playClick();
    if (auto* window =
            TZWindowDynamicSpecialOffer::create({this, &SpecialOfferButton::onPopSpecialOfferCallback})) {
        window->open();
    }
}
