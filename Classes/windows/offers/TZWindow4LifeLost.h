#pragma once

#include "dialogs/TZDialogWindow.h"

// Offers a booster after several losses in a row.
// TODO(pending): everything; it is an empty frame.
class TZWindow4LifeLost : public TZDialogWindow {
public:
    static TZWindow4LifeLost* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<TZWindow4LifeLost>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }

    bool hasBuster() const { return false; }
};
