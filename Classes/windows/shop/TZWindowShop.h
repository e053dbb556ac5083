#pragma once

#include "dialogs/TZDialogWindow.h"

// The booster shop.
// TODO(pending): everything; it is an empty frame.
class TZWindowShop : public TZDialogWindow {
public:
    static TZWindowShop* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<TZWindowShop>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
