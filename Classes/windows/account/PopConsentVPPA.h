#pragma once

#include "dialogs/TZDialogWindow.h"

// Asks a player in the United States to accept the video-privacy terms, which have only one wording.
class PopConsentVPPA : public TZDialogWindow {
public:
    static PopConsentVPPA* create(bool /*updated*/) { return engine::create<PopConsentVPPA>(); }
    bool init();

private:
    void onClickAccept();
};
