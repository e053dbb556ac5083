#pragma once

#include "state/shop/PurchaseHelper.h"
#include "ui/KXButton.h"

#include <string>

class Product;

// The packs of the currency shop, each kind from the smallest to the largest.
enum class BuyItemType : int {
    Crystals1 = 1,
    Crystals2,
    Crystals3,
    Crystals4,
    Crystals5,
    Crystals6,
    Coins1 = 11,
    Coins2,
    Coins3,
    Coins4,
    Coins5,
    Coins6,
    Bundle1 = 21,
    Bundle2,
    Bundle3,
};

// One pack of the currency shop, which a tap buys from the store. It is empty if the catalogue lacks it.
class TZWindowBuyItem : public engine::Layer, public KXButtonProtocol, public PurchaseHelper {
public:
    // The cell's tag when it reports.
    enum class Result { Failed = 0, Bought = 1 };

    // The cell is the callback's sender.
    static TZWindowBuyItem* create(BuyItemType type, engine::Callback onResult);

    bool init(BuyItemType type, engine::Callback callback);
    const std::string& getProductId() const { return productId; }

    void onButtonPress(engine::Node*) override;
    void onButtonRelease(engine::Node*) override;

private:
    void addAmounts(const Product& product, float cellSide);
    void addBestRibbon(float y);
    void onActiveControll() { active = true; }
    void onClickPurchase();

    engine::Callback onResult;
    std::string productId;
    // False at first, so that the tap that opened the shop cannot buy anything.
    bool active = false;
    engine::Node* cellLayer = nullptr;
    engine::Node* art = nullptr;
};
