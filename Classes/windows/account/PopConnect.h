#pragma once

#include "dialogs/TZDialogWindow.h"
#include "utils/Texts.h"

// Invites a guest to sign in, and leads to the start screen for it.
class PopConnect : public TZDialogWindow {
public:
    static PopConnect* create(engine::Callback onClosed = {}) {
        return engine::create<PopConnect>(std::move(onClosed));
    }
    bool init(engine::Callback onClosed);

private:
    void layOutWelcomeBack(const Texts& texts, engine::Callback onClosed);
    void layOutInvitation(const Texts& texts, engine::Callback onClosed);
    void onClickConnect();
};
