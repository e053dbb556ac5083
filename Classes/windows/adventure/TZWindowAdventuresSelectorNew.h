#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/events/AdventureManager.h"

// An adventure's map.
// TODO(pending): everything; it is an empty frame.
class TZWindowAdventuresSelectorNew : public TZDialogWindow {
public:
    static TZWindowAdventuresSelectorNew* create(const AdventureManager::Adventure& /*adventure*/,
                                                 engine::Callback onClosed = {}) {
        auto* window = engine::make<TZWindowAdventuresSelectorNew>();
        window->initFrame({680, 620}, std::move(onClosed));
        return window;
    }
};
