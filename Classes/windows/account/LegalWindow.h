#pragma once

#include "dialogs/TZDialogWindow.h"
#include "utils/Texts.h"

// The base of the windows that lead to the legal pages, which open in the browser.
class LegalWindow : public TZDialogWindow {
protected:
    static void openPage(const std::string& address);

    // "Terms and Privacy", each a link, at this height.
    void addLegalLinks(const Texts& texts, float y);

private:
    void onClickTermsOfService();
    void onClickPolicy();
};
