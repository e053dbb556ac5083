/*
 * Asks for consent beside the legal links, and closes through the accept button, as the close
 * button is removed.
 */
#include "windows/account/PopConsent.h"

#include "dialogs/Kit.h"
#include "state/GState.h"

bool PopConsent::init(bool updated) {
    const Texts texts = kit::popupTexts("pop_consent");
    initFrame({750, 550});
    removeCloseButton();

    // The longer message of an update pushes the rest down.
    const float row = updated ? -70 : 0;
    add(kit::darkLabel(texts[updated ? "msg_1" : "msg_0"], 42, {.box = {650, 350}, .fit = {650, 340}}),
        {0, 90}, kit::kAbovePlate);
    // After an update the links, delimiter and button stand at -70, -130 and -180; otherwise at 0,
    // -60 and -110.
    addLegalLinks(texts, row);
    add(kit::sprite("Dialogs/Shop/title_delimiter.png"), {0, row - 60});
    add(kit::button(kit::kGreen, {310, 75}, {texts["btn_accept"], 38, kit::kOnGreen},
                    {this, &PopConsent::onClickAccept}),
        {0, row - 110}, kit::kFront);
    return true;
}

void PopConsent::onClickAccept() {
    kit::playInterfaceClick();
    GState::acceptConsent();
    close();
}
