#pragma once

#include "dialogs/TZDialogWindow.h"

// Draws the daily event's level.
// TODO(pending): everything; it is an empty frame.
class PopDailyChallengeSlot : public TZDialogWindow {
public:
    static PopDailyChallengeSlot* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<PopDailyChallengeSlot>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
