/*
 * The buttons share one private handler, which turns the pressed one into a Result for whoever
 * opened the window.
 */
#pragma once

#include "dialogs/TZDialogWindow.h"

// Asks whether to leave the level.
class TZWindowExitToMainMenu : public TZDialogWindow {
public:
    enum class Result { Stay = 0, Leave = 1 };

    static TZWindowExitToMainMenu* create(engine::Callback onClosed);
    bool initExitToMainMenuWithCallback(engine::Callback onClosed);

private:
    void dialogExitToMainMenuOnClose(engine::Node* button);
};
