#pragma once

#include "dialogs/TZDialogWindow.h"

// Announces the chest event, and counts down to its end.
class PopChestChallengeBegin : public TZDialogWindow {
public:
    enum class Result { Go = 1 };

    static PopChestChallengeBegin* create(engine::Callback onClosed = {});
    bool init(engine::Callback onClosed);
};
