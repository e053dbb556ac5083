#pragma once

#include "dialogs/TZDialogWindow.h"

// Sells lives.
// TODO(pending): everything; it is an empty frame.
class TZWindowBuyLives : public TZDialogWindow {
public:
    static TZWindowBuyLives* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<TZWindowBuyLives>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
