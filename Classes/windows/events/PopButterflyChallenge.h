#pragma once

#include "dialogs/TZDialogWindow.h"

// Announces the butterfly event with the time left, starts it, and leads to its map. It is also where the
// player learns that the time has run out.
class PopButterflyChallenge : public TZDialogWindow {
public:
    static PopButterflyChallenge* create(engine::Callback onClosed = {});
    bool init(engine::Callback onClosed);

    // Ends an event that has expired.
    void close() override;

private:
    void onClickPlay();
};
