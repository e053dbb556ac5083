#pragma once

#include "com/iap/IAPProduct.h"

#include <sigc++/signal.h>

#include <string>
#include <vector>

// The game's side of in-app purchases. It knows products by their store ids only; what a purchase gives is
// the shop's business. Game thread only.
class IAPStore {
public:
    // Defined in the library's own source, so that a second library that links it hears the same signals.
    // An answer to fetchProducts() came; false when it could not be read.
    static sigc::signal<void(bool ok)> nsUpdateProducts;
    // A purchase joined the unfinished ones.
    static sigc::signal<void(bool ok)> nsUpdatePurchase;
    static sigc::signal<void(const std::string& productId, const std::string& payload, bool success)>
        nsPurchaseCompleted;

    static IAPStore* getInstance();
    virtual ~IAPStore() = default;

    // The payload comes back unchanged with nsPurchaseCompleted.
    virtual void purchase(const std::string& productId, const std::string& payload) = 0;
    // Asks for the price of every product in the table.
    virtual void fetchProducts() = 0;
    // Asks for the purchases that are still outstanding.
    virtual void fetchPurchases() = 0;

    // The table keeps the order of adding, and each id once.
    void addProduct(const std::string& id);
    bool hasProduct(const std::string& id) const;
    void remProducts() { products.clear(); }
    // An empty record for an id that is not in the table.
    IAPProduct getProduct(const std::string& id) const;
    std::vector<IAPProduct> getProducts() const { return products; }

    // A purchase that the store reported as pending, with the payload that it was made with.
    struct UnfinishedPurchase {
        std::string productId;
        std::string payload;
        bool operator==(const UnfinishedPurchase&) const = default;
    };

    // An id is listed as often as it was reported, until the shop has credited it and removes them all.
    void addUnfinishedPurchase(const std::string& id, const std::string& payload = {}) {
        unfinishedPurchases.push_back({id, payload});
    }
    void remUnfinishedPurchase(const std::string& id);
    std::vector<std::string> getUnfinishedPurchases() const;
    // Each report of one payment, which its payload tells from other payments of the same product.
    void remUnfinishedPurchase(const UnfinishedPurchase& purchase) {
        std::erase(unfinishedPurchases, purchase);
    }
    std::vector<UnfinishedPurchase> getUnfinishedPayments() const { return unfinishedPurchases; }

    void onPurchase(const std::string& productId, const std::string& payload, bool success);

protected:
    // Ignores a product that is not in the table.
    void updateProduct(const IAPProduct& priced);

private:
    std::vector<IAPProduct> products;
    std::vector<UnfinishedPurchase> unfinishedPurchases;
};
