#pragma once

#include "dialogs/TZDialogWindow.h"

// Asks for a rating.
// TODO(pending): everything; it is never due.
class TZWindowVote : public TZDialogWindow {
public:
    static bool checkCanShow() { return false; }
    static TZWindowVote* create(engine::Callback) { return nullptr; }
};
