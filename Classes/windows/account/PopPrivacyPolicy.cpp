/*
 * Shows a two-part notice whose button opens the legal page in the browser and then closes the
 * window.
 */
#include "windows/account/PopPrivacyPolicy.h"

#include "dialogs/Kit.h"
#include "engine/platform/Deployment.h"

bool PopPrivacyPolicy::init() {
    const Texts texts = kit::popupTexts("pop_privacy_policy");
    initFrame({750, 500});
    setTitle(texts["title"]);

    add(kit::paragraph(texts["msg_0"], 28, {680, 100}), {0, 90});
    add(kit::paragraph(texts["msg_1"], 28, {650, 150}), {0, -5});
    add(kit::button(kit::kGreen, {350, 75}, {texts["btn_continue"], 30, kit::kOnGreen},
                    {this, &PopPrivacyPolicy::onTouchContinue}),
        {0, -140});
    return true;
}

void PopPrivacyPolicy::onTouchContinue() {
    // Uses the legal address, not the privacy address behind the link in LegalWindow.
    openPage(engine::deployment().legalUrl);
    close();
}
