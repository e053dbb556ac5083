#pragma once

#include "dialogs/TZDialogWindow.h"

#include <cstdint>

// Announces a booster that has just been unlocked.
// TODO(pending): everything; it is an empty frame.
class TZWindowNewOrbAvailable : public TZDialogWindow {
public:
    static TZWindowNewOrbAvailable* create(std::uint16_t /*level*/, engine::Callback onClosed = {}) {
        auto* window = engine::make<TZWindowNewOrbAvailable>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }

    static bool checkIsShow(std::uint16_t /*level*/) { return false; }
};
