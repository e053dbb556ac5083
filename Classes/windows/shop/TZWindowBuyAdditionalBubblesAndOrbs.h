#pragma once

#include "dialogs/TZDialogWindow.h"

// Offers more shots when they have run out.
// TODO(pending): everything; it is an empty frame.
class TZWindowBuyAdditionalBubblesAndOrbs : public TZDialogWindow {
public:
    static TZWindowBuyAdditionalBubblesAndOrbs* create(int /*purchases*/, engine::Callback onClosed = {}) {
        auto* window = engine::make<TZWindowBuyAdditionalBubblesAndOrbs>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
