#pragma once

#include "dialogs/TZDialogWindow.h"

#include <cstdint>

// Follows a won stage of the butterfly event.
// TODO(pending): everything; it is an empty frame.
class PopButterflyWon : public TZDialogWindow {
public:
    static PopButterflyWon* create(std::uint16_t /*mapId*/, std::uint16_t /*stage*/) {
        auto* window = engine::make<PopButterflyWon>();
        window->initFrame({680, 620}, {});
        return window;
    }
};
