#pragma once

#include "engine/core/Ref.h"
#include "state/shop/PurchaseStatus.h"

#include <functional>
#include <string>

class ScreenLocker;

// The second base of every window that sells. The window says what to buy; this covers the screen while the
// purchase runs, tells the player how it went, and offers the currency shop when they are short.
//
// Nothing that it starts outlives it: neither the overlay nor a pending callback.
class PurchaseHelper {
public:
    using PurchaseCallback = std::function<void(bool success)>;

    PurchaseHelper();
    PurchaseHelper(const PurchaseHelper&) = delete;
    PurchaseHelper& operator=(const PurchaseHelper&) = delete;
    virtual ~PurchaseHelper();

    // Buys for coins or crystals; an empty currency stands for that of the first price. A player who is short
    // sees the currency shop, after which the purchase is tried once more. The callback never hears of a
    // shortage, nor of a product that the catalogue lacks.
    void makePurchase(const std::string& productId, const std::string& currency,
                      const std::string& discountId, PurchaseCallback callback);
    // Buys for real money. The callback runs once the message with the result has closed. When the device
    // is offline the player is told so, and the answer is false.
    bool makeStorePurchase(const std::string& productId, const std::string& discountId,
                           PurchaseCallback callback);
    void retryPurchase();

private:
    void onPurchaseProcessing(const std::string& key);
    void onPurchaseCompleted(const std::string& key, const PurchaseStatus& status);
    void finishInGamePurchase(PurchaseStatus status);
    void finishStorePurchase(bool success);
    void offerCurrency(PurchaseStatus shortage);
    void completePurchase(bool success);
    std::function<void()> whileAlive(std::function<void()> call) const;
    void removeLocker();

    struct Purchase {
        std::string productId;
        std::string discountId;
        std::string currency;
        PurchaseCallback callback;
        bool storePurchase = false;
        bool retrying = false;
    };

    const std::string purchaseKey;
    Purchase currentPurchase;
    engine::Ref<ScreenLocker> purchaseLocker;
    // Dies with the helper, and so ends the connections and deferred calls that are bound to it.
    const engine::Ref<engine::Object> purchaseLifetime;
};
