#include "windows/events/PopButterflyBegin.h"

#include "dialogs/BoosterRow.h"
#include "state/events/ButterflyChallenge.h"

PopButterflyBegin* PopButterflyBegin::create(std::uint16_t map, std::uint16_t number) {
    return engine::create<PopButterflyBegin>(map, number);
}

bool PopButterflyBegin::init(std::uint16_t map, std::uint16_t number) {
    const Texts texts = kit::popupTexts("pop_butterfly_begin");
    initStage(map, number, texts, Mark::Active);
    addMessage(texts["message"]);
    add(BoosterRow::create(*this));
    addButton(kit::kPlay, 0, {this, &PopButterflyBegin::onClickPlay});
    return true;
}

// The time may run out while the window is up; then the window closes as if refused.
void PopButterflyBegin::onClickPlay() {
    if (ButterflyChallenge::getInstance()->isPlayable()) {
        closeWith(Result::Play);
    } else {
        close();
    }
}
