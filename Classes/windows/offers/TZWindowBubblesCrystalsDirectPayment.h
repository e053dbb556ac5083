#pragma once

#include "dialogs/TZDialogWindow.h"

// The real-money offer of crystals with extra bubbles.
// TODO(pending): the window and its daily rule.
class TZWindowBubblesCrystalsDirectPayment : public TZDialogWindow {
public:
    static TZWindowBubblesCrystalsDirectPayment* create(const engine::Callback& /*onClosed*/) {
        return nullptr;
    }
    static bool checkIsShow() { return false; }
};
