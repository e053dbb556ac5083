#pragma once

#include "dialogs/TZDialogWindow.h"

// The offer for players who have never paid.
// TODO(pending): everything; it is never due.
class TZWindowNonPayerOffer : public TZDialogWindow {
public:
    // Opens the offer if it is due, and else calls back at once.
    static bool show(engine::Callback onClosed) {
        onClosed();
        return false;
    }
};
