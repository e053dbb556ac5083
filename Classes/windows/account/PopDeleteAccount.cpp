/*
 * Shows the warning with a delete button, whose tap goes to the opener's handler.
 */
#include "windows/account/PopDeleteAccount.h"

#include "dialogs/Kit.h"

bool PopDeleteAccount::init() {
    const Texts texts = kit::popupTexts("pop_delete_account");
    initFrame({800, 660});
    setTitle(texts["title"]);

    add(kit::paragraph(texts["msg"], 26, {620, 400}), {0, 30});
    add(kit::button(kit::kGreenSimple, {350, 75}, {texts["btn_delete"], 46, kit::kOnBlue},
                    {this, &PopDeleteAccount::onTouchDelete}),
        {0, -230});
    return true;
}

void PopDeleteAccount::onTouchDelete() {
    // Without a handler a tap does nothing. The window stays open, so further taps report again.
    if (confirmCallback) {
        confirmCallback();
    }
}
