#pragma once

#include "dialogs/TZDialogWindow.h"

// Lists the player's friends.
// TODO(pending): everything; it is an empty frame.
class PopFriends : public TZDialogWindow {
public:
    enum class Mode { Plain = 0, AskLives = 1, AskUnlock = 2 };

    static PopFriends* create(Mode /*mode*/, engine::Callback onClosed = {}) {
        auto* window = engine::make<PopFriends>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
