#pragma once

#include "dialogs/TZDialogWindow.h"

#include <cstdint>

// Follows a lost stage of the butterfly event.
// TODO(pending): everything; it is an empty frame.
class PopButterflyLose : public TZDialogWindow {
public:
    static PopButterflyLose* create(std::uint16_t /*mapId*/, std::uint16_t /*stage*/) {
        auto* window = engine::make<PopButterflyLose>();
        window->initFrame({680, 620}, {});
        return window;
    }
};
