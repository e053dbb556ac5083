#pragma once

#include "dialogs/TZDialogWindow.h"

// Tells when an account that is scheduled for removal will go, and offers to keep it. It only reports the
// wish to recover; its opener closes it then.
class PopRecoveryAccount : public TZDialogWindow {
public:
    static PopRecoveryAccount* create() { return engine::create<PopRecoveryAccount>(); }
    bool init();

    // Puts the value in the place of "{}". A translation that is no valid format stays as it is.
    static std::string filled(const std::string& format, const std::string& value);

    void setOnRecovery(const std::function<void()>& handler) { recoveryCallback = handler; }

private:
    void onTouchContinue() { close(); }
    void onTouchRecovery();

    std::function<void()> recoveryCallback;
};
