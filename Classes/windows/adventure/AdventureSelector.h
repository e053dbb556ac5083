#pragma once

#include "dialogs/TZDialogWindow.h"

// Lists the adventures.
// TODO(pending): everything; it is an empty frame.
class AdventureSelector : public TZDialogWindow {
public:
    static AdventureSelector* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<AdventureSelector>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
