#pragma once

#include "dialogs/TZDialogWindow.h"

// Asks whether to quit the game, and quits it.
class TZWindowExitApplication : public TZDialogWindow {
public:
    static TZWindowExitApplication* create(engine::Callback onClosed = {});
    bool init(engine::Callback onClosed);

private:
    void onClickExit(engine::Node* button);
};
