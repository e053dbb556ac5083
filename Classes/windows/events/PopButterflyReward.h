#pragma once

#include "dialogs/TZDialogWindow.h"

// The prize of the butterfly event.
// TODO(pending): everything; it is an empty frame.
class PopButterflyReward : public TZDialogWindow {
public:
    static PopButterflyReward* create() {
        auto* window = engine::make<PopButterflyReward>();
        window->initFrame({680, 620}, {});
        return window;
    }
};
