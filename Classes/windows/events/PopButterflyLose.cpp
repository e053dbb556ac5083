/*
 * Shows the row with the lost stage marked, a message and the lost life, and offers to go on. The
 * button either closes the window with Play as its result or, when lives are lacking, opens the
 * shop for them.
 */
#include "windows/events/PopButterflyLose.h"

#include "state/GState.h"
#include "windows/shop/TZWindowBuyLives.h"

using namespace engine;

PopButterflyLose* PopButterflyLose::create(std::uint16_t map, std::uint16_t number) {
    return engine::create<PopButterflyLose>(map, number);
}

bool PopButterflyLose::init(std::uint16_t map, std::uint16_t number) {
    constexpr Size kSubtitle{580, 65};
    const Texts texts = kit::popupTexts("pop_butterfly_lose");
    initStage(map, number, texts, Mark::Lost);

    // There is no stage before the first to fall back to.
    const std::string message = texts[number == 1 ? "message_2" : "message"];
    // The text may take nine tenths of the plate's width, 522 of 580.
    Node* frame = add(kit::plate("Dialogs/BeginEndLevel/subtitle_frame.png", kSubtitle), {0, 20});
    place(frame, kit::lightLabel(message, 40, {.fit = {0.9f * kSubtitle.width, 50}}), kit::kCenter);
    add(kit::sprite("Dialogs/BeginEndLevel/end_lose_life.png"), {0, -90}, {.scale = 1.4f});
    addButton(kit::kNextLevel, 0, {this, &PopButterflyLose::onClickPlayAgain});
    return true;
}

void PopButterflyLose::onClickPlayAgain() {
    if (GState::needToBuyLives()) {
        // This window stays open beneath the shop, so the player can press the button again once
        // there are lives.
        TZWindowBuyLives::create()->open();
    } else {
        closeWith(Result::Play);
    }
}
