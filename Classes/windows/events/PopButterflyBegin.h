#pragma once

#include "dialogs/TZDialogWindow.h"

#include <cstdint>

// Starts a stage of the butterfly event.
// TODO(pending): everything; it is an empty frame.
class PopButterflyBegin : public TZDialogWindow {
public:
    static PopButterflyBegin* create(std::uint16_t /*mapId*/, std::uint16_t /*stage*/) {
        auto* window = engine::make<PopButterflyBegin>();
        window->initFrame({680, 620}, {});
        return window;
    }
};
