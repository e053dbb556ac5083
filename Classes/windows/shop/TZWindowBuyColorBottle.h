#pragma once

#include "dialogs/TZDialogWindow.h"
#include "game/bubble/BubbleColor.h"
#include "state/shop/PurchaseHelper.h"

// Sells a change of colour for the bubble in the launcher. The opener does the recolouring.
class TZWindowBuyColorBottle : public TZDialogWindow, public PurchaseHelper {
public:
    enum class Result { Dismissed = 0, Bought = 1 };

    // Null when the catalogue has no price for it.
    static TZWindowBuyColorBottle* create(BubbleColor colour, engine::Callback onClosed = {});

    bool initBuyColorBottleWithCallback(BubbleColor colour, engine::Callback onClosed);

private:
    void buttonBuyOnClick();
};
