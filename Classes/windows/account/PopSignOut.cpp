/*
 * Asks for confirmation of a sign-out and hands this window to the opener's handler when the
 * button is pressed; without a handler the press does nothing.
 */
#include "windows/account/PopSignOut.h"

#include "dialogs/Kit.h"

bool PopSignOut::init() {
    const Texts texts = kit::popupTexts("pop_sign_out");
    initFrame({800, 500});
    setTitle(texts["title"]);

    add(kit::paragraph(texts["msg"], 34, {680, 200}), {0, 30});
    add(kit::button("popup/sso/bt_sign_out.png", {300, 82}, {texts["btn_sign_out"], 46, kit::kOnBlue},
                    {this, &PopSignOut::onTouchSignOut}),
        {0, -150});
    return true;
}

void PopSignOut::onTouchSignOut() {
    if (signOutCallback) {
        signOutCallback(this);
    }
}
