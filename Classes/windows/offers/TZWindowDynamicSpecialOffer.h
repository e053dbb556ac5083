#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/shop/BusterType.h"
#include "state/shop/Product.h"
#include "state/shop/PurchaseHelper.h"

#include <string>

// Shows the running special offer as its package describes it, and closes when the offer's time is up.
class TZWindowDynamicSpecialOffer : public TZDialogWindow, public PurchaseHelper {
public:
    static constexpr int kBuyTag = 1;

    // Null when there is no offer that can be sold.
    static TZWindowDynamicSpecialOffer* create(engine::Callback onClosed = {});
    // Any single-use booster that the player could buy; None if there is none.
    static BusterType getOfferBuster();

    bool init(engine::Callback onClosed);
    void onEnter() override;
    void onExit() override;

private:
    // What comes on top of a purchase for real money: a booster, or failing that coins.
    struct Bonus {
        void grant() const;
        void addBonusOrb() const;
        void addBonusCoins() const;

        BusterType booster = BusterType::None;
        int coins = 0;
    };

    void addBonus();
    void addBuyButton();
    void updateTimer();
    void updateTimerValue();
    void notificationUpdateTimerValue();

    void buttonBuyOnClick();
    void payCoins() { payInGame(Currency::COINS); }
    void payCrystals() { payInGame(Currency::CRYSTALS); }
    void payInGame(const std::string& currency);
    void payMoney();

    std::string offerKey;
    std::string productId;
    std::string discountId;
    Price price;
    Bonus bonus;
    engine::Node* timerNode = nullptr;
    KXLabelTTF* timerLabel = nullptr;
};
