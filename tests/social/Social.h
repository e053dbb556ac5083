#pragma once

#include "dialogs/Kit.h"
#include "dialogs/TZDialogWindow.h"
#include "tests/support/Player.h"

#include <gmock/gmock.h>

namespace test {

// Opens a window and lets it settle. The reference keeps its result readable after it has closed.
template <typename Window, typename... Args>
engine::Ref<Window> opened(Driver& game, Args... args) {
    const engine::Ref<Window> window{Window::create(args...)};
    window->open();
    game.wait(0.6);
    return window;
}

// In the world, from design pixels about the window's centre.
inline engine::Vec2 spotIn(TZDialogWindow& window, float x, float y) {
    return window.getContentLayer()->convertToWorldSpace(kit::point(x, y));
}

// Controls report a moment after the touch, and windows take a moment to come and go.
inline void choose(Driver& game, std::string_view text) {
    game.tapText(text);
    game.wait(0.6);
}

} // namespace test
