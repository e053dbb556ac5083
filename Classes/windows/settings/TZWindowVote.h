#pragma once

#include "dialogs/TZDialogWindow.h"

// Asks the player to rate the game in the store, and books when to ask again.
class TZWindowVote : public TZDialogWindow {
public:
    // The numbers go into the analytics event.
    enum class Result { Rated = 1, Later = 2, Refused = 3 };

    static bool checkCanShow();
    static TZWindowVote* create(engine::Callback onClosed = {}) {
        return engine::create<TZWindowVote>(std::move(onClosed));
    }
    bool init(engine::Callback onClosed);

    void open() override;

private:
    // The button's tag is the choice.
    void onClickVote(engine::Node* button);
};
