#pragma once

#include "dialogs/TZDialogFullscreen.h"
#include "state/shop/BusterType.h"
#include "state/shop/PurchaseHelper.h"

#include <string>
#include <vector>

class KXLabelTTF;
class Price;
class Texts;
class TZShopItem;

// The booster shop: an open book with every booster on its right page, and the selected one on its left.
class TZWindowShop : public TZDialogFullscreen, public PurchaseHelper {
public:
    static constexpr int kBuyTag = 1;

    static TZWindowShop* create(engine::Callback onClosed = {});
    // What is no booster selects the first of the list.
    static TZWindowShop* create(BusterType type, engine::Callback onClosed = {});

    bool init(BusterType type, engine::Callback onClosed);
    void open() override;

    // Shows at the next updateInfo(). An unknown product changes nothing.
    void setSelectedItem(const std::string& productId);
    BusterType getSelectedType() const { return selectedType; }
    void updateInfo();

private:
    void addDetails(const Texts& texts);
    void addBuyButton(const Texts& texts);
    void addList();
    void addBackButton();
    KXLabelTTF* addCounter(const char* slotPicture, float x, int amount, engine::Callback onPlus);

    void showPrice(const Price& price);
    void showOrb(bool available);

    void onUpdateCurrency();
    void onClickItemSelect(engine::Node* sender);
    void onClickBuyItem();
    void onClickItemHelp();
    void onClickBuyCoins();
    void onClickBuyCrystals();

    BusterType selectedType = BusterType::None;
    std::vector<TZShopItem*> items;

    engine::Node* mainLayer = nullptr;
    KXLabelTTF* nameLabel = nullptr;
    KXLabelTTF* durationLabel = nullptr;
    KXLabelTTF* descriptionLabel = nullptr;
    KXLabelTTF* activeLabel = nullptr;
    KXLabelTTF* needLevelLabel = nullptr;
    engine::Node* orbBackground = nullptr;
    // A second medallion on the frame, rebuilt with each booster; it holds the booster's orb.
    engine::Node* orbPicture = nullptr;

    KXButton* buyButton = nullptr;
    KXLabelTTF* priceLabel = nullptr;
    engine::Node* coinIcon = nullptr;
    engine::Node* crystalIcon = nullptr;

    engine::Node* currencyLayer = nullptr;
    KXLabelTTF* coinsLabel = nullptr;
    KXLabelTTF* crystalsLabel = nullptr;
};
