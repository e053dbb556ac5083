#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <string>

class TZDialogWindow;

// The face of the two windows that ask before leaving: a question, a red button to go and a green one to
// stay.
struct ExitQuestion {
    // The buttons' tags.
    enum Answer { kStay = 0, kLeave = 1 };

    engine::Size size;
    std::string message;
    std::string leave;
    std::string stay;
    // Of the green button, in design pixels. The red one mirrors it.
    engine::Vec2 buttonSpot;

    // Builds the window's frame and content.
    bool initWindow(TZDialogWindow& window, engine::Callback onAnswer, engine::Callback onClosed) const;
};
