#pragma once

#include "dialogs/TZDialogWindow.h"

class KXTabButtons;
enum class BuyItemType : int;

// The tabs of the currency shop; the numbers are their buttons' tags.
enum class TZWindowBuySections : int { Crystals = 1, Coins = 2, Bundles = 3 };

// The currency shop, which sells crystals, coins and bundles for real money and closes after a sale.
class TZWindowBuy : public TZDialogWindow {
public:
    static TZWindowBuy* create(engine::Callback onClosed = {});

    bool initBuyWithCallback(engine::Callback onClosed);
    void open() override;

    // Before or after opening.
    void setOpenTab(TZWindowBuySections tab);
    TZWindowBuySections getOpenTab() const { return openTab; }

private:
    void tabButtonsOnClick();
    void tabBuyCrystals();
    void tabBuyCoins();
    void tabBuyPackages();
    void addPack(BuyItemType type, const kit::Spot& spot);
    void buyResultCallback(engine::Node* sender);

    TZWindowBuySections openTab = TZWindowBuySections::Crystals;
    engine::Node* gridLayer = nullptr;
    KXTabButtons* tabs = nullptr;
};
