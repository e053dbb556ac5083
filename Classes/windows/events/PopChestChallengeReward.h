#pragma once

#include "dialogs/TZDialogWindow.h"

// Opens a chest that the player has reached.
// TODO(pending): everything; it is an empty frame.
class PopChestChallengeReward : public TZDialogWindow {
public:
    static PopChestChallengeReward* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<PopChestChallengeReward>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
