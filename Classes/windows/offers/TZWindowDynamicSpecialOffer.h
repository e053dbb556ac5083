#pragma once

#include "dialogs/TZDialogWindow.h"

// Shows the running special offer.
// TODO(pending): everything; it is an empty frame.
class TZWindowDynamicSpecialOffer : public TZDialogWindow {
public:
    static TZWindowDynamicSpecialOffer* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<TZWindowDynamicSpecialOffer>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
