#pragma once

#include "dialogs/TZDialogWindow.h"

// The base of a window whose prize is the player's from the moment it is built. The prize is granted exactly
// once: when it is claimed, or else when the window leaves the stage.
class PrizeWindow : public TZDialogWindow {
public:
    void onExit() override {
        grantOnce();
        TZDialogWindow::onExit();
    }

protected:
    void claimPrize() {
        grantOnce();
        close();
    }

private:
    virtual void grantPrize() = 0;

    void grantOnce() {
        if (!std::exchange(granted, true)) {
            grantPrize();
        }
    }

    bool granted = false;
};
