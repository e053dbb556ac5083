#pragma once

#include "dialogs/TZDialogWindow.h"

// The friends' gifts and requests.
// TODO(pending): everything; it is an empty frame.
class PopInbox : public TZDialogWindow {
public:
    static PopInbox* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<PopInbox>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
