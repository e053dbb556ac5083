#pragma once

#include "dialogs/TZDialogWindow.h"

// Invites a guest to sign in.
// TODO(pending): everything; it is an empty frame.
class PopConnect : public TZDialogWindow {
public:
    static PopConnect* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<PopConnect>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
