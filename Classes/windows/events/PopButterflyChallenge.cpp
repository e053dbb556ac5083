/*
 * Shows the butterfly event in one of two looks, live or expired, and leads on to its map. The
 * look is chosen once, in init, while the button and close() ask the event for its state afresh,
 * since time may run out with the window open. The button's path also ends in close(), so an
 * expired event is finished there too.
 */
#include "windows/events/PopButterflyChallenge.h"

#include "map/ButterflyMap.h"
#include "state/events/ButterflyChallenge.h"
#include "windows/events/EventKit.h"

#include <fmt/format.h>

using namespace engine;

PopButterflyChallenge* PopButterflyChallenge::create(Callback onClosed) {
    return engine::create<PopButterflyChallenge>(std::move(onClosed));
}

bool PopButterflyChallenge::init(Callback onClosed) {
    const ButterflyChallenge* event = ButterflyChallenge::getInstance();
    const Texts texts = kit::popupTexts("pop_butterfly_challenge");
    const bool expired = event->isExpired();
    const char* const look = expired ? "inactive" : "active";
    // Only an event that has neither expired nor been started offers to start; the other two cases
    // share the continue text.
    const kit::Caption caption{texts[expired || event->isRunning() ? "btn_continue" : "btn_start"], 40};

    initFrame(eventkit::kFrame, std::move(onClosed));
    setTitle(event->getName());
    add(kit::label(texts[expired ? "expired" : "active"], 42, eventkit::kBrownInk, {.fit = {640, 0}}),
        {0, 260}, kit::kAbovePlate);
    add(kit::sprite(fmt::format("popup/butterfly/image_{}.png", look)), {0, 70});
    add(kit::sprite(fmt::format("popup/butterfly/timer_{}.png", look)), {0, -175});
    add(kit::countdown(kit::label("00:00", 42, eventkit::kTimerInk),
                       [event] { return event->getLeftTime(); }),
        {0, -177}, kit::kAbovePlate);
    add(kit::button(kit::kGreen, {350, 85}, caption, {this, &PopButterflyChallenge::onClickPlay}), {0, -280});
    return true;
}

void PopButterflyChallenge::onClickPlay() {
    // An event already running is not started again; the button then only opens the map.
    if (ButterflyChallenge* event = ButterflyChallenge::getInstance(); !event->isRunning()) {
        event->start();
    }
    if (ButterflyMap* map = ButterflyMap::create()) {
        map->open();
    }
    close();
}

void PopButterflyChallenge::close() {
    // This must precede the base close, and it sits in the override so that closing without the
    // button also ends an expired event.
    if (ButterflyChallenge* event = ButterflyChallenge::getInstance(); event->isExpired()) {
        event->finish();
    }
    TZDialogWindow::close();
}
