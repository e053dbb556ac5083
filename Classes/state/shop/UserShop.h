#pragma once

#include "backend/records/Purchase.h"
#include "backend/records/PurchaseOrder.h"
#include "com/iap/IAPStore.h"
#include "engine/core/Object.h"
#include "state/shop/Product.h"
#include "state/shop/PurchaseStatus.h"

#include <sigc++/signal.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The game's one way to the shop: it answers from the catalogue, turns every purchase into a backend order,
// and grants what was bought.
//
// A buyer chooses a key, which comes back with the answers to its purchase. A purchase of something that the
// catalogue or the store does not know is dropped without any answer.
class UserShop : public engine::Object {
public:
    static inline sigc::signal<void(const std::string& key)> nsPurchaseProcessing;
    static inline sigc::signal<void(const std::string& key, const PurchaseStatus&)> nsPurchaseCompleted;
    static inline sigc::signal<void()> nsUpdateProducts;
    static inline sigc::signal<void()> nsUpdatePurchases;

    static UserShop* getInstance();

    std::vector<Product> getProducts() const;
    // Empty when the catalogue has no such product.
    Product getProduct(const std::string& productId) const;
    bool isProductExist(const std::string& productId) const;
    bool isPurchased(const std::string& productId) const;
    void consumePurchase(const std::string& productId, std::int16_t quantity);

    // Buys for coins or crystals. An empty currency stands for that of the product's first price.
    void purchaseInGame(const std::string& productId, const std::string& currency,
                        const std::string& discountId, const std::string& key);
    // Sends the order, and takes a price in real money as paid. The receipt is the store's, for a purchase
    // that was paid there, and so may be the order's id: that of the payment, which a report of it brings
    // back again. The payment is kept as owed when its order credits nothing.
    void makePurchase(const std::string& productId, const std::string& currency,
                      const std::string& discountId, const std::string& key,
                      vyr::PurchaseOrder::Receipt receipt = vyr::PurchaseOrder::Receipt::NONE,
                      std::optional<std::uint64_t> paymentId = std::nullopt,
                      const IAPStore::UnfinishedPurchase* payment = nullptr);
    // `additional` marks the products that come on top of a discount.
    void giveProduct(const std::string& productId, const std::string& discountId, bool additional);

    // The platform's store, where things are sold for real money.
    void purchaseInStore(const std::string& productId, const std::string& discountId, const std::string& key);
    // The price as the store writes it; empty when the store does not know it.
    std::string getStorePrice(const std::string& productId, const std::string& discountId) const;
    bool convertProductIdToStoreId(const std::string& productId, const std::string& discountId,
                                   std::string& storeId) const;
    bool convertStoreIdToProductId(const std::string& storeId, std::string& productId,
                                   std::string& discountId) const;
    void storeFetchProducts();
    // Grants what was paid for but never delivered, and asks the store for more of the kind.
    void storeFetchPurchases();

private:
    using OrderStatus = vyr::PurchaseOrder::Status;

    // A product, or one of its discounts, as the store sells it.
    struct PurchaseInfo {
        std::string productId;
        std::string discountId;
        std::string storeId;
    };

    UserShop();

    // The level being played, or else the last one won.
    static std::uint16_t purchaseLevel();
    static Params monetizeParams();
    static void reportSale(const std::string& event, const std::string& item, std::int64_t price,
                           const std::string& currency);

    void deliver(const vyr::PurchaseOrder::Item& item, std::vector<vyr::Purchase>& purchases);
    void onPurchaseValidate(const vyr::PurchaseOrder& order, OrderStatus& status);
    void onPurchaseProcessing(std::uint64_t orderId);
    void onPurchaseProcess(const vyr::PurchaseOrder& order, OrderStatus& status,
                           std::vector<vyr::Purchase>& purchases);
    void onPurchaseCompleted(std::uint64_t orderId, const OrderStatus& status);
    void onProductsUpdated();
    void onPurchasesUpdated();

    // All that has a store id, in the order of the catalogue.
    std::vector<PurchaseInfo> storeOffers() const;
    PurchaseInfo identify(const std::string& storeId, const std::string& key) const;
    void finishUnfinishedPurchases();
    // Turns a payment that the store reported into an order, or keeps it for a catalogue that knows it.
    void finishPayment(const IAPStore::UnfinishedPurchase& payment);
    // Once the order of a store payment has ended: a payment that it did not credit is kept, to be ordered
    // again at every pass, and one that it did credit is no longer kept.
    void settlePayment(std::uint64_t orderId, const OrderStatus& status);
    // The id of a payment that the store reported, which one made before payments had ids may lack.
    std::optional<std::uint64_t> paymentIdOf(const std::string& storeId, const std::string& payload);
    // Prices are read from the store when they are shown.
    void onStoreReceiveProducts(bool /*ok*/) {}
    void onStoreReceivePurchase(bool ok);
    // The payload is the buyer's key with the payment's id.
    void onStorePurchaseCompleted(const std::string& storeId, const std::string& payload, bool success);

    // The buyer's key of each order under way, by order id.
    std::map<std::uint64_t, std::string> orderKeys;
    // The latest store purchase of each buyer, by key.
    std::map<std::string, PurchaseInfo> storePurchases;
    // Payments kept for a later catalogue whose orders are under way, by order id.
    std::map<std::uint64_t, IAPStore::UnfinishedPurchase> keptPaymentOrders;
    // The ids of payments kept without an id of their own that a report of this run has been given.
    std::set<std::uint64_t> namedPaymentsTaken;
    // The store payment of each order under way that stands for one, by order id. A change of user empties
    // it, since the kept payments are the current user's.
    std::map<std::uint64_t, IAPStore::UnfinishedPurchase> paymentOrders;
};
