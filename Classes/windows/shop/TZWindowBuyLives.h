#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/shop/PurchaseHelper.h"

#include <cstdint>

class Texts;

// Sells a full set of lives, and counts down to the one that comes by itself.
class TZWindowBuyLives : public TZDialogWindow, public PurchaseHelper {
public:
    // The button that was pressed last, whatever came of it.
    enum class Result { Dismissed = 0, Buy = 1, AskFriends = 2 };

    static TZWindowBuyLives* create(engine::Callback onClosed = {});

    bool init(engine::Callback onClosed);

private:
    void addHeart();
    void addCountdown(const Texts& texts);
    void addBuyButton(const Texts& texts, const kit::Spot& spot);
    void addAskButton(const Texts& texts);

    void onUpdateLife();
    void dialogGetExtraLifeOnClose(engine::Node* sender);
    void askFriends();
    void windowNeedConnectToFBCallback() { close(); }

    engine::Node* infoLayer = nullptr;
    engine::Node* buttonLayer = nullptr;
    KXLabelTTF* timerLabel = nullptr;
    KXLabelTTF* livesLabel = nullptr;
    std::int16_t shownLives = 0;
};
