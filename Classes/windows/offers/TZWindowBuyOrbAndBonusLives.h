#pragma once

#include "dialogs/TZDialogWindow.h"

// Offers a booster with lives when none is left.
// TODO(pending): everything; it is an empty frame.
class TZWindowBuyOrbAndBonusLives : public TZDialogWindow {
public:
    static TZWindowBuyOrbAndBonusLives* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<TZWindowBuyOrbAndBonusLives>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }

    bool hasBuster() const { return false; }
};
