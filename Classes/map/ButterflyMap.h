#pragma once

#include "dialogs/TZDialogWindow.h"

// The butterfly event's map.
// TODO(pending): everything; it is an empty frame.
class ButterflyMap : public TZDialogWindow {
public:
    static ButterflyMap* create() {
        auto* window = engine::make<ButterflyMap>();
        window->initFrame({680, 620});
        return window;
    }
};
