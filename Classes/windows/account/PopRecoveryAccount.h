#pragma once

#include "dialogs/TZDialogWindow.h"

// Offers to keep an account whose removal is scheduled.
// TODO(pending): everything; it is an empty frame.
class PopRecoveryAccount : public TZDialogWindow {
public:
    static PopRecoveryAccount* create() {
        auto* window = engine::make<PopRecoveryAccount>();
        window->initFrame({680, 620});
        return window;
    }

    void setOnRecovery(const std::function<void()>&) {}
};
