#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/shop/BusterType.h"
#include "state/shop/PurchaseHelper.h"

#include <string>
#include <vector>

class Texts;

// Sells five more shots to a player who has run out. Each purchase within an attempt raises the price of the
// next, which in return comes with one more free booster. The opener adds the shots.
class TZWindowBuyAdditionalBubblesAndOrbs : public TZDialogWindow, public PurchaseHelper {
public:
    enum class Result { Refused = 0, Bought = 1 };

    // `purchases` counts those made earlier in this attempt.
    static TZWindowBuyAdditionalBubblesAndOrbs* create(int purchases, engine::Callback onClosed = {});

    // At most that many single-use boosters that the player could buy, in a random order.
    static std::vector<BusterType> getOfferBusters(int count);
    static std::string getProductId(int purchases, int offered);

    bool initBuyAdditionalBubblesAndOrbs(int purchases, engine::Callback onClosed);

private:
    void addOffer(const Texts& texts, const kit::Spot& spot);
    void addButtons(const Texts& texts, const kit::Spot& spot);
    void addBoosters();
    void buttonBuyOnClick();
    void buttonCloseOnClik() { close(); }

    std::string productId;
    std::vector<BusterType> boosters;
};
