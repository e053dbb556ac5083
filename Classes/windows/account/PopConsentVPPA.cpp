/*
 * Shows one message and an accept button, which is the only control left once the close button is
 * removed.
 */
#include "windows/account/PopConsentVPPA.h"

#include "dialogs/Kit.h"
#include "state/GState.h"

bool PopConsentVPPA::init() {
    const Texts texts = kit::popupTexts("pop_consent_vppa");
    initFrame({750, 560});
    setTitle(texts["title"]);
    removeCloseButton();

    add(kit::paragraph(texts["msg_0"], 26, {620, 320}), {0, 30});
    add(kit::button(kit::kGreen, {310, 75}, {texts["btn_accept"], 38, kit::kOnGreen},
                    {this, &PopConsentVPPA::onClickAccept}),
        {0, -180});
    return true;
}

void PopConsentVPPA::onClickAccept() {
    kit::playInterfaceClick();
    // Recorded first, so that whatever follows the closing finds the consent given.
    GState::acceptConsentVPPA();
    close();
}
