/*
 * Builds a notice with a running clock, whose green button closes it with Go as the result.
 */
#include "windows/events/PopChestChallengeBegin.h"

#include "state/events/ChestChallenge.h"
#include "windows/events/EventKit.h"

using namespace engine;

PopChestChallengeBegin* PopChestChallengeBegin::create(Callback onClosed) {
    return engine::create<PopChestChallengeBegin>(std::move(onClosed));
}

bool PopChestChallengeBegin::init(Callback onClosed) {
    constexpr Size kTextBox{620, 110};
    const Texts texts = kit::popupTexts("pop_begin_challenge");
    // Asks the event afresh at each call, so that the clock follows the event's own time and not a
    // copy taken when the window was built.
    const auto secondsLeft = [] { return ChestChallenge::getInstance()->getExpiredTime(); };

    initFrame(eventkit::kFrame, std::move(onClosed));
    setTitle(texts["title"]);
    add(kit::sprite("ChallengeEvent/level-up_mob_1_state.png"), {0, 80});
    // The last argument does nothing, so the window adds no reaction of its own to the countdown.
    add(kit::countdown(kit::label("00:00", 48, eventkit::kTimerInk), secondsLeft, [] {}), {0, -75},
        kit::kAbovePlate);
    add(kit::label(texts["description"], 42, eventkit::kBrownInk,
                   {.box = {kTextBox.width, 0}, .fit = kTextBox}),
        {0, -190});
    add(kit::button(kit::kGreen, {200, 85}, {texts["button"], 44}, closing(Result::Go)), {0, -290},
        eventkit::kButtonZ);
    return true;
}
