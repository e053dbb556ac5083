#pragma once

#include "dialogs/TZDialogWindow.h"

// Advertises one booster. It sells nothing itself: its result only tells whether the player was interested.
class TZWindowSpecialOffer : public TZDialogWindow {
public:
    static constexpr int kBuyNowTag = 133;

    // `booster` is the number of a BusterType.
    static TZWindowSpecialOffer* create(int booster, engine::Callback onClosed = {});

    bool initSpecialOfferWithCallback(int booster, engine::Callback onClosed);

private:
    void buttonBuyNowOnClick(engine::Node* sender) { setTag(sender->getTag()); }
};
