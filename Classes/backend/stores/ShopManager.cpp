/*
 * Keeps the catalogue and one user's purchases in memory and writes each through to its own file
 * when it is set, merged or consumed. The constructor loads both, the purchases from a file whose
 * name carries the user's id. Merging adds quantities and consuming subtracts them; a record that
 * consuming brings to zero or below is dropped.
 */
#include "backend/stores/ShopManager.h"

#include "backend/Lookup.h"
#include "backend/Text.h"
#include "backend/rest/RestParser.h"
#include "backend/storage/StoredJson.h"
#include "utils/FileHelper.h"

namespace vyr {

// Each member name is also the JSON key, and reading throws when a key is missing, so a renamed
// member no longer matches files already written.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Product::Price, currency, amount, percentage)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Product::Discount, id, props, prices, additional)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Product, id, type, props, prices, discounts)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Purchase, id, quantity, permanent)

namespace {

constexpr const char* kProductsFileName = "products.bin";
constexpr const char* kPackagedCatalogue = "Data/ProductsCache.json";

// The packaged file has the form of the server's reply, not that of the stored catalogue.
std::optional<std::vector<Product>> readPackagedCatalogue() {
    const Json reply = readJson(FileHelper::getFileContent(FileHelper::getFullPath(kPackagedCatalogue)));
    std::vector<Product> products;
    std::vector<Purchase> ignored;
    // A missing or mistyped field may throw; such a file then counts as no catalogue, just like a
    // reply that the parser turns down.
    try {
        return RestParser::parseProducts(reply, products, ignored) ? std::optional(products) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

ShopManager::ShopManager(const std::string& userId)
    : mUserId(userId), mPurchasesFileName(userId + "_purchases.bin") {
    loadProducts();
    loadPurchases();
}

void ShopManager::setProducts(const std::vector<Product>& products) {
    mProducts = products;
    saveProducts();
}

void ShopManager::setPurchases(const std::vector<Purchase>& purchases) {
    mPurchases = purchases;
    savePurchases();
}

Product ShopManager::getProduct(const std::string& id) const {
    return copyBy(mProducts, id, &Product::id);
}

Purchase ShopManager::getPurchase(const std::string& id) const {
    return copyBy(mPurchases, id, &Purchase::id);
}

bool ShopManager::consumePurchase(const std::string& id, int16_t count) {
    const auto owned = std::ranges::find(mPurchases, id, &Purchase::id);
    if (owned == mPurchases.end()) {
        print("Purchase not found\n");
        return false;
    }
    // Of 3 owned, a count of 1 leaves 2, and a count of 3 or more removes the record.
    if (!owned->permanent) {
        owned->quantity = static_cast<int16_t>(owned->quantity - count);
    } else if (owned->quantity > 0) {
        return false;
    }
    // Reached by a used-up item, or by a permanent one whose quantity was already 0 or less. The
    // iterator is dead after the erase.
    if (owned->quantity <= 0) {
        mPurchases.erase(owned);
    }
    savePurchases();
    return true;
}

bool ShopManager::mergePurchases(const std::vector<Purchase>& purchases) {
    for (const Purchase& purchase : purchases) {
        // Such an entry neither creates a record nor makes an owned one permanent.
        if (purchase.quantity < 1) {
            continue;
        }
        if (Purchase* owned = findBy(mPurchases, purchase.id, &Purchase::id)) {
            owned->quantity = static_cast<int16_t>(owned->quantity + purchase.quantity);
            // Once permanent, an item stays so, even when a later entry is not.
            owned->permanent |= purchase.permanent;
        } else {
            mPurchases.push_back(purchase);
        }
    }
    savePurchases();
    return true;
}

void ShopManager::loadProducts() {
    auto products = loadJson<std::vector<Product>>(kProductsFileName);
    if (!products) {
        products = readPackagedCatalogue();
    }
    if (products) {
        mProducts = std::move(*products);
    } else {
        print("Load products failed!!!");
    }
}

void ShopManager::loadPurchases() {
    // When nothing can be loaded the list becomes empty, so a reload replaces what was in memory.
    mPurchases = loadJson<std::vector<Purchase>>(mPurchasesFileName).value_or(std::vector<Purchase>());
}

void ShopManager::saveProducts() const {
    if (!mProducts.empty()) {
        saveJson(kProductsFileName, mProducts);
    }
}

void ShopManager::savePurchases() const {
    saveJson(mPurchasesFileName, mPurchases);
}

} // namespace vyr
