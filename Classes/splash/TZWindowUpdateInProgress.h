#pragma once

#include "dialogs/TZDialogWindow.h"

// Shows how a download is going.
// TODO(pending): everything; it is an empty frame.
class TZWindowUpdateInProgress : public TZDialogWindow {
public:
    static TZWindowUpdateInProgress* create() {
        auto* window = engine::make<TZWindowUpdateInProgress>();
        window->initFrame({680, 620});
        return window;
    }

    std::function<void()> completionCallback;
    std::function<void()> abortCallback;
};
