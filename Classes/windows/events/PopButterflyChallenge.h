#pragma once

#include "dialogs/TZDialogWindow.h"

// Announces the butterfly event.
// TODO(pending): everything; it is an empty frame.
class PopButterflyChallenge : public TZDialogWindow {
public:
    static PopButterflyChallenge* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<PopButterflyChallenge>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
