/*
 * Shows the event's icon with a countdown under it, and hands taps on to whoever set the callback.
 * When the countdown runs out, the whole node fades and removes itself from its parent, so a plain
 * pointer to it must not be kept beyond that.
 */
#include "map/DailyEventButton.h"

#include "map/MapLook.h"
#include "state/events/DailyChallenge.h"

using namespace engine;

namespace {

constexpr float kIconScale = 0.5f;
constexpr float kFadeSeconds = 1;

} // namespace

bool DailyEventButton::init() {
    button = kit::button("DailyEvent/icon.png", {this, &DailyEventButton::onClick});
    button->setSwallowsTouches(true);
    button->setPriority(priority);
    place(this, button, kit::kOrigin, {.scale = kIconScale});

    // The node's removal waits exactly as long as its children fade, so nothing vanishes while
    // still visible.
    const auto leave = [this] {
        for (const auto& part : getChildren()) {
            part->runAction(act::fadeTo(kFadeSeconds, 0));
        }
        runAction(act::sequence(act::delay(kFadeSeconds), act::removeSelf()));
    };
    // The time is asked from the event through this function, so the button keeps no copy that
    // could go stale.
    const auto secondsLeft = [] { return DailyChallenge::getInstance()->getExpiredTime(); };
    // Scaling has moved the icon's centre away from the origin.
    const kit::Spot belowIcon = kit::Spot{kit::designSize(button).center() * kIconScale}.moved(0, -110);
    place(this, kit::countdown(kit::label("00:00", 48, kBadgeInk), secondsLeft, leave), belowIcon);
    return true;
}

void DailyEventButton::setPriority(int value) {
    priority = value;
    // Before init there is no button yet; the stored value is then handed over when init makes it.
    if (button) {
        button->setPriority(value);
    }
}

void DailyEventButton::onClick() {
    kit::playClick();
    if (clickCallback) {
        clickCallback(this);
    }
}
