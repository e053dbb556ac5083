#pragma once

#include "dialogs/TZDialogWindow.h"

// Confirms the deletion of the account. It only reports the confirmation; its opener closes it.
class PopDeleteAccount : public TZDialogWindow {
public:
    static PopDeleteAccount* create() { return engine::create<PopDeleteAccount>(); }
    bool init();

    void setOnConfirm(const std::function<void()>& handler) { confirmCallback = handler; }

private:
    void onTouchDelete();

    std::function<void()> confirmCallback;
};
