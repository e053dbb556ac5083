#pragma once

#include "dialogs/TZDialogWindow.h"

// Announces the chest event.
// TODO(pending): everything; it is an empty frame.
class PopChestChallengeBegin : public TZDialogWindow {
public:
    static PopChestChallengeBegin* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<PopChestChallengeBegin>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
