// The shop's side of purchases for real money. What the store has been paid for becomes an ordinary order.

#include "com/analytics/Analytics.h"
#include "com/iap/IAPStore.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "utils/Logger.h"

#include <algorithm>
#include <cmath>

namespace {

// Orders name this currency, whichever one the player paid in.
constexpr char kStoreCurrency[] = "USD";
// No window waits for this key.
constexpr char kUnfinishedKey[] = "unfinished_purchase";
constexpr double kCentsPerUnit = 100;

} // namespace

bool UserShop::convertProductIdToStoreId(const std::string& productId, const std::string& discountId,
                                         std::string& storeId) const {
    const Product product = getProduct(productId);
    storeId = discountId.empty() ? product.getStoreId() : product.getDiscount(discountId).getStoreId();
    return !storeId.empty();
}

bool UserShop::convertStoreIdToProductId(const std::string& storeId, std::string& productId,
                                         std::string& discountId) const {
    const std::vector<PurchaseInfo> offers = storeOffers();
    const auto match = std::ranges::find(offers, storeId, &PurchaseInfo::storeId);
    const bool found = match != offers.end();
    productId = found ? match->productId : "";
    discountId = found ? match->discountId : "";
    return found;
}

std::vector<UserShop::PurchaseInfo> UserShop::storeOffers() const {
    std::vector<PurchaseInfo> offers;
    for (const Product& product : getProducts()) {
        offers.push_back({product.getProductId(), {}, product.getStoreId()});
        for (const Discount& discount : product.getDiscounts()) {
            offers.push_back({product.getProductId(), discount.getDiscountId(), discount.getStoreId()});
        }
    }
    std::erase_if(offers, [](const PurchaseInfo& offer) { return offer.storeId.empty(); });
    return offers;
}

std::string UserShop::getStorePrice(const std::string& productId, const std::string& discountId) const {
    std::string storeId;
    if (!convertProductIdToStoreId(productId, discountId, storeId)) {
        return {};
    }
    return IAPStore::getInstance()->getProduct(storeId).price;
}

void UserShop::storeFetchProducts() {
    IAPStore* store = IAPStore::getInstance();
    store->remProducts();
    for (const PurchaseInfo& offer : storeOffers()) {
        store->addProduct(offer.storeId);
    }
    store->fetchProducts();
}

void UserShop::storeFetchPurchases() {
    finishUnfinishedPurchases();
    IAPStore::getInstance()->fetchPurchases();
}

void UserShop::purchaseInStore(const std::string& productId, const std::string& discountId,
                               const std::string& key) {
    storePurchases.erase(key);
    IAPStore* store = IAPStore::getInstance();
    std::string storeId;
    if (convertProductIdToStoreId(productId, discountId, storeId) && store->hasProduct(storeId)) {
        storePurchases[key] = {productId, discountId, storeId};
        nsPurchaseProcessing.emit(key);
        store->purchase(storeId, key);
    }
}

// Several offers may share a store id, so what the buyer asked for comes before the catalogue's first match,
// unless it left the catalogue while the player was paying.
UserShop::PurchaseInfo UserShop::identify(const std::string& storeId, const std::string& key) const {
    if (const auto entry = storePurchases.find(key); entry != storePurchases.end()) {
        const PurchaseInfo& asked = entry->second;
        std::string currentId;
        if (asked.storeId == storeId &&
            convertProductIdToStoreId(asked.productId, asked.discountId, currentId)) {
            return asked;
        }
    }
    PurchaseInfo purchase{.storeId = storeId};
    convertStoreIdToProductId(storeId, purchase.productId, purchase.discountId);
    return purchase;
}

void UserShop::onStorePurchaseCompleted(const std::string& storeId, const std::string& key, bool success) {
    if (!success) {
        nsPurchaseCompleted.emit(key, PurchaseStatus::Failed);
        return;
    }
    UserProfile* player = UserProfile::getInstance();
    if (!player->isPayer()) {
        Analytics::getInstance()->event("first_payment", monetizeParams());
    }
    player->setPayer();

    const PurchaseInfo purchase = identify(storeId, key);
    if (purchase.productId.empty()) {
        Logger::error("UserShop", "UserShop::onStorePurchaseCompleted - product not found: %s",
                      storeId.c_str());
        // The player has paid, and a later catalogue may know for what.
        IAPStore::getInstance()->addUnfinishedPurchase(storeId);
        nsPurchaseCompleted.emit(key, PurchaseStatus::Failed);
        return;
    }

    const IAPProduct paid = IAPStore::getInstance()->getProduct(storeId);
    const std::string item =
        purchase.productId + (purchase.discountId.empty() ? "" : "/") + purchase.discountId;
    reportSale("mtu", item, std::llround(paid.amount * kCentsPerUnit), paid.currency);
    makePurchase(purchase.productId, kStoreCurrency, purchase.discountId, key,
                 vyr::PurchaseOrder::Receipt::NEW);
}

void UserShop::onStoreReceivePurchase(bool /*ok*/) {
    finishUnfinishedPurchases();
}

void UserShop::finishUnfinishedPurchases() {
    IAPStore* store = IAPStore::getInstance();
    const std::vector<std::string> unfinished = store->getUnfinishedPurchases();
    for (const std::string& storeId : unfinished) {
        std::string productId;
        std::string discountId;
        if (convertStoreIdToProductId(storeId, productId, discountId)) {
            store->remUnfinishedPurchase(storeId);
            UserProfile::getInstance()->setPayer();
            makePurchase(productId, kStoreCurrency, discountId, kUnfinishedKey,
                         vyr::PurchaseOrder::Receipt::OUTSTANDING);
        }
    }
}
