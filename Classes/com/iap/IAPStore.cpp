/*
 * Keeps the table of store products and the list of unfinished purchases, and defines the signals
 * that carry the store's answers to the game. A product enters the table as a bare id through
 * addProduct(), and updateProduct() later replaces that record with the priced one. Both lists are
 * plain vectors searched by id.
 */
#include "com/iap/IAPStore.h"

#include "utils/Logger.h"

#include <algorithm>

sigc::signal<void(bool ok)> IAPStore::nsUpdateProducts;
sigc::signal<void(bool ok)> IAPStore::nsUpdatePurchase;
sigc::signal<void(const std::string& productId, const std::string& payload, bool success)>
    IAPStore::nsPurchaseCompleted;

// A repeated id is ignored, so a record that already has its price is not reset to a bare one.
void IAPStore::addProduct(const std::string& id) {
    if (!hasProduct(id)) {
        products.push_back({.productId = id});
        Logger::debug("Store:addProduct - %s", id.c_str());
    }
}

bool IAPStore::hasProduct(const std::string& id) const {
    return std::ranges::find(products, id, &IAPProduct::productId) != products.end();
}

IAPProduct IAPStore::getProduct(const std::string& id) const {
    const auto found = std::ranges::find(products, id, &IAPProduct::productId);
    return found != products.end() ? *found : IAPProduct{};
}

void IAPStore::updateProduct(const IAPProduct& priced) {
    const auto found = std::ranges::find(products, priced.productId, &IAPProduct::productId);
    if (found != products.end()) {
        *found = priced;
    }
}

// Drops every report of the product, whatever its payload; the overload that takes a whole
// purchase compares the payload too.
void IAPStore::remUnfinishedPurchase(const std::string& id) {
    std::erase_if(unfinishedPurchases,
                  [&](const UnfinishedPurchase& purchase) { return purchase.productId == id; });
}

std::vector<std::string> IAPStore::getUnfinishedPurchases() const {
    std::vector<std::string> ids;
    for (const UnfinishedPurchase& purchase : unfinishedPurchases) {
        ids.push_back(purchase.productId);
    }
    return ids;
}

// Only announces the outcome; the table and the unfinished purchases stay as they are.
void IAPStore::onPurchase(const std::string& productId, const std::string& payload, bool success) {
    nsPurchaseCompleted.emit(productId, payload, success);
}
