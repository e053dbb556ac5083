#pragma once

#include "dialogs/TZDialogWindow.h"

// Holds the level, when the game comes back from the background, until the player taps.
class PopGameResume : public TZDialogWindow {
public:
    enum class Result { Tapped = 1 };

    static PopGameResume* create(engine::Callback onClosed);
    static bool isWindowVisible() { return windowVisible; }

    ~PopGameResume() override;
    bool initGamePausedWithCallback(engine::Callback onClosed);

    void open() override;
    void close() override;

private:
    void dialogGamePausedOnClose();

    static inline bool windowVisible = false;
};
