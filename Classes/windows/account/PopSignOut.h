#pragma once

#include "dialogs/TZDialogWindow.h"

// Confirms a sign-out. It only reports the confirmation; its opener closes it.
class PopSignOut : public TZDialogWindow {
public:
    static PopSignOut* create() { return engine::create<PopSignOut>(); }
    bool init();

    void setOnSignOut(const std::function<void(PopSignOut*)>& handler) { signOutCallback = handler; }

private:
    void onTouchSignOut();

    std::function<void(PopSignOut*)> signOutCallback;
};
