#pragma once

#include "dialogs/TZDialogWindow.h"

// The settings.
// TODO(pending): everything; it is an empty frame.
class TZWindowSettingsTabs : public TZDialogWindow {
public:
    static TZWindowSettingsTabs* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<TZWindowSettingsTabs>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }

    enum class Result { Dismissed = 0, SignedOut = 1, SignIn = 2 };
};
