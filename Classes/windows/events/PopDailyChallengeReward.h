#pragma once

#include "dialogs/TZDialogWindow.h"

// The prize of the daily event.
// TODO(pending): everything; it is an empty frame.
class PopDailyChallengeReward : public TZDialogWindow {
public:
    static PopDailyChallengeReward* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<PopDailyChallengeReward>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
