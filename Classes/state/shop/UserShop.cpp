/*
 * Stands between the game, the backend and the store: it answers what is on sale and what is
 * owned, places orders, and judges and delivers them when the backend asks. makePurchase records
 * the buyer's key under the order id before it hands the order over. The backend's signals then
 * lead back here: onPurchaseProcess delivers and charges, and onPurchaseCompleted passes the
 * result on under the recorded key. Catalogue and purchases are not stored here but asked for
 * through signals each time.
 */
#include "state/shop/UserShop.h"

#include "backend/BackendDelegate.h"
#include "com/analytics/Analytics.h"
#include "com/iap/IAPStore.h"
#include "state/GState.h"
#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

using vyr::BackendDelegate;
using vyr::PurchaseOrder;

namespace {

constexpr std::int16_t kExtendedMaxLives = 9;

// What an order costs in the game's own currencies, and whether the player can pay that.
struct Bill {
    std::int64_t coins = 0;
    std::int64_t crystals = 0;
    PurchaseOrder::Status status = PurchaseOrder::Status::SUCCESS;
};

// A total too big for the purse still fails its check.
int clampToInt(std::int64_t amount) {
    // 3000000000 gives 2147483647, where a plain cast would turn negative.
    return static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()));
}

// An item counts once, whatever its quantity.
Bill billFor(const PurchaseOrder& order) {
    Bill bill;
    for (const PurchaseOrder::Item& item : order.items) {
        const Product product = UserShop::getInstance()->getProduct(item.productId);
        if (product.empty()) {
            return {.status = PurchaseOrder::Status::FAILED_NO_PRODUCT};
        }
        const Price price = product.getPrice(item.currency, item.discountId);
        // Goes by the currency of the price that was found, which can differ from the one named in
        // the item. A price in real money, or an empty one, adds nothing.
        if (price.getCurrency() == Currency::COINS) {
            bill.coins += price.getAmountInt();
        } else if (price.getCurrency() == Currency::CRYSTALS) {
            bill.crystals += price.getAmountInt();
        }
    }
    const UserProfile* player = UserProfile::getInstance();
    // Coins are checked first, so a player short of both hears of coins. Two items at 300 coins
    // make a bill of 600, which a balance of 500 fails with FAILED_NO_COINS.
    if (bill.coins > 0 && !player->hasCoins(clampToInt(bill.coins))) {
        bill.status = PurchaseOrder::Status::FAILED_NO_COINS;
    } else if (bill.crystals > 0 && !player->hasMoney(clampToInt(bill.crystals))) {
        bill.status = PurchaseOrder::Status::FAILED_NO_MONEY;
    }
    return bill;
}

// Currency and lives leave nothing to own.
vyr::Purchase ownedItemOf(const Product& product) {
    const bool isOrb = product.getType() == ProductType::ORB;
    const bool isKept = isOrb || product.getType() == ProductType::CONSUMABLE;
    // isKept turns into a quantity of 1 or 0. Consumables are owned too, but only an orb can be
    // permanent, whatever the properties of the others say.
    return {.id = product.getProductId(), .quantity = isKept, .permanent = isOrb && product.isPermanent()};
}

PurchaseStatus buyersStatus(PurchaseOrder::Status status) {
    switch (status) {
    case PurchaseOrder::Status::SUCCESS: return PurchaseStatus::Success;
    case PurchaseOrder::Status::FAILED_NO_COINS: return PurchaseStatus::NotEnoughCoins;
    case PurchaseOrder::Status::FAILED_NO_MONEY: return PurchaseStatus::NotEnoughCrystals;
    default: return PurchaseStatus::Failed;
    }
}

void unlockNextLocation() {
    UserProfile* player = UserProfile::getInstance();
    player->setUnlocks(player->getUnlocks() + 1);
    player->setUnlockTime(0);
    // Carries the field's name and no value, so the profile has to hold the new count by now.
    BackendDelegate::patchUser.emit({profile::kUnlockedLocations});
}

} // namespace

UserShop* UserShop::getInstance() {
    static UserShop instance;
    return &instance;
}

UserShop::UserShop() {
    BackendDelegate::purchaseValidate.connect(sigc::mem_fun(*this, &UserShop::onPurchaseValidate));
    BackendDelegate::purchaseProcessing.connect(sigc::mem_fun(*this, &UserShop::onPurchaseProcessing));
    BackendDelegate::purchaseCompleted.connect(sigc::mem_fun(*this, &UserShop::onPurchaseCompleted));
    BackendDelegate::purchaseProcess.connect(sigc::mem_fun(*this, &UserShop::onPurchaseProcess));
    BackendDelegate::nsProductsUpdated.connect(sigc::mem_fun(*this, &UserShop::onProductsUpdated));
    BackendDelegate::nsPurchasesUpdated.connect(sigc::mem_fun(*this, &UserShop::onPurchasesUpdated));
    IAPStore::nsUpdateProducts.connect(sigc::mem_fun(*this, &UserShop::onStoreReceiveProducts));
    IAPStore::nsUpdatePurchase.connect(sigc::mem_fun(*this, &UserShop::onStoreReceivePurchase));
    IAPStore::nsPurchaseCompleted.connect(sigc::mem_fun(*this, &UserShop::onStorePurchaseCompleted));
    BackendDelegate::nsUserChanged.connect([this] { paymentOrders.clear(); });
}

std::vector<Product> UserShop::getProducts() const {
    std::vector<vyr::Product> records;
    // The signal works as a query: whoever listens fills the list, and with no listener it stays
    // empty.
    BackendDelegate::getProducts.emit(records);
    return {records.begin(), records.end()};
}

Product UserShop::getProduct(const std::string& productId) const {
    vyr::Product record;
    if (!productId.empty()) {
        BackendDelegate::getProduct.emit(productId, record);
    }
    return record.empty() ? Product{} : Product{record};
}

bool UserShop::isProductExist(const std::string& productId) const {
    return !getProduct(productId).empty();
}

bool UserShop::isPurchased(const std::string& productId) const {
    vyr::Purchase owned;
    if (!productId.empty()) {
        BackendDelegate::getPurchase.emit(productId, owned);
    }
    return !owned.empty();
}

void UserShop::consumePurchase(const std::string& productId, std::int16_t quantity) {
    if (!productId.empty()) {
        fmt::print("Consume Purchase:{} - {}\n", productId, quantity);
        BackendDelegate::consumePurchase.emit(productId, quantity);
    }
}

void UserShop::purchaseInGame(const std::string& productId, const std::string& currency,
                              const std::string& discountId, const std::string& key) {
    const Product product = getProduct(productId);
    if (product.empty()) {
        return;
    }
    // An empty currency means that of the product's first price, even when a discount is asked
    // for. A product without prices leaves it empty, and makePurchase then places no order.
    const std::string payment = currency.empty() ? product.getPrice({}, {}).getCurrency() : currency;
    // An order takes real money as paid, so only the store may lead to one.
    if (product.getPrice(payment, discountId).isRealMoney()) {
        // Can be reached even when coins were asked for: a discount whose one price is in USD
        // answers with that price, and the purchase is refused here.
        nsPurchaseCompleted.emit(key, PurchaseStatus::Failed);
    } else {
        makePurchase(productId, payment, discountId, key);
    }
}

void UserShop::makePurchase(const std::string& productId, const std::string& currency,
                            const std::string& discountId, const std::string& key,
                            PurchaseOrder::Receipt receipt, std::optional<std::uint64_t> paymentId,
                            const IAPStore::UnfinishedPurchase* payment) {
    if (productId.empty() || currency.empty()) {
        return;
    }
    PurchaseOrder order;
    order.inGame = GState::getInstance()->isInGame();
    order.mapId = GState::getInstance()->getCurrentMapId();
    order.levelId = purchaseLevel();
    order.items = {{.productId = productId, .discountId = discountId, .currency = currency, .quantity = 1}};
    order.receipt = receipt;
    if (paymentId) {
        // The payment's id becomes the order's, so the same payment reported again meets the
        // entries made for it before. Other orders keep the id they were created with.
        order.orderId = *paymentId;
        order.identified = true;
    }
    // First, because an order that is refused completes within the request. A payment that the store reports
    // again while its order is under way answers the buyer who made it.
    if (!key.empty()) {
        orderKeys.try_emplace(order.orderId, key);
    }
    if (payment) {
        // Takes the latest report of the payment, whereas the key above stays that of the first
        // buyer.
        paymentOrders[order.orderId] = *payment;
    }
    BackendDelegate::makePurchase.emit(order);
}

// The server credits currency from the order itself, so it is not told of it here.
void UserShop::giveProduct(const std::string& productId, const std::string& discountId, bool additional) {
    const Product product = getProduct(productId);
    UserProfile* player = UserProfile::getInstance();
    const auto amountOf = [&](const char* property) { return product.getProperty(property, discountId, 0); };

    // Goes by the property and not by the type, so a product of any type can carry it. A product
    // that comes as an extra of a discount gives no such time.
    if (const int seconds = amountOf("immortality"); seconds > 0 && !additional) {
        player->addUnlimitedLivesTime(seconds);
    }
    const std::string& type = product.getType();
    if (type == ProductType::PACKAGE) {
        if (const int coins = amountOf("coins"); coins > 0) {
            player->addCoins(coins, false);
        }
        if (const int crystals = amountOf("crystals"); crystals > 0) {
            player->addMoney(crystals, false);
        }
    } else if (type == ProductType::LIVES && amountOf("lives") > 0) {
        player->addLives(amountOf("lives"));
    } else if (type == ProductType::ORB && productId == ProductId::ADDITIONAL_4_LIVES) {
        player->setMaxLives(kExtendedMaxLives);
        player->setLives(kExtendedMaxLives);
    } else if (type == ProductType::CONSUMABLE && productId == ProductId::UNLOCK_LOCATION) {
        unlockNextLocation();
    }
}

std::uint16_t UserShop::purchaseLevel() {
    const GState* state = GState::getInstance();
    return state->isInGame() ? state->getCurrentLevel() : UserProfile::getInstance()->getLastLevel();
}

Params UserShop::monetizeParams() {
    return {{"l", std::to_string(UserProfile::getInstance()->getLastLevel())}, {"st1", "monetize"}};
}

void UserShop::reportSale(const std::string& event, const std::string& item, std::int64_t price,
                          const std::string& currency) {
    const UserProfile* player = UserProfile::getInstance();
    Params data{{"item", item}, {"currency", currency}};
    data.put("price", price);
    // One above the last level, while the l parameter sends that level as it is: a last level of
    // 11 gives 12 here and 11 there.
    data.put("max_lvl", player->getLastLevel() + 1);
    data.put("map", player->getUnlocks());
    data.put("lvl", purchaseLevel());
    Analytics::getInstance()->event(event, monetizeParams(), data);
}

void UserShop::deliver(const PurchaseOrder::Item& item, std::vector<vyr::Purchase>& purchases) {
    const Product product = getProduct(item.productId);
    const Price price = product.getPrice(item.currency, item.discountId);
    // Reported before anything is given, so map holds the unlock count from before a sale that
    // raises it.
    reportSale("buyItem", item.productId, price.getAmountInt(), item.currency);
    giveProduct(item.productId, item.discountId, false);
    purchases.push_back(ownedItemOf(product));

    // Kept in a variable, because getAdditional returns a reference into it that has to last
    // through the loop. An unknown discount id gives an empty Discount, and the loop does not run.
    const Discount discount = product.getDiscount(item.discountId);
    for (const std::string& extraId : discount.getAdditional()) {
        // An extra that the catalogue lacks is skipped and does not fail the order. Extras are not
        // on the bill, which covers the order's own items.
        if (const Product extra = getProduct(extraId); !extra.empty()) {
            giveProduct(extraId, {}, true);
            purchases.push_back(ownedItemOf(extra));
        }
    }
}

void UserShop::onPurchaseValidate(const PurchaseOrder& order, OrderStatus& status) {
    fmt::print("UserShop::onPurchaseValidate:{}\n", vyr::toString(order));
    status = billFor(order).status;
}

void UserShop::onPurchaseProcessing(std::uint64_t orderId) {
    fmt::print("UserShop::onPurchaseProcessing:{}\n", orderId);
    // Looked up and left in place, since completion needs the key as well. An order without a
    // recorded buyer is announced with an empty key.
    const auto known = orderKeys.find(orderId);
    nsPurchaseProcessing.emit(known == orderKeys.end() ? std::string{} : known->second);
}

// The bill is drawn up again, since the balance may have changed while the server was asked.
void UserShop::onPurchaseProcess(const PurchaseOrder& order, OrderStatus& status,
                                 std::vector<vyr::Purchase>& purchases) {
    const Bill bill = billFor(order);
    status = bill.status;
    if (status != OrderStatus::SUCCESS) {
        return;
    }
    // Everything is given before the charge. A pack of 500 coins for 20 crystals adds the coins
    // first and then takes the 20 crystals that the bill was checked for.
    for (const PurchaseOrder::Item& item : order.items) {
        deliver(item, purchases);
    }
    if (bill.coins > 0) {
        UserProfile::getInstance()->remCoins(static_cast<int>(bill.coins), false);
    }
    if (bill.crystals > 0) {
        UserProfile::getInstance()->remMoney(static_cast<int>(bill.crystals), false);
    }
}

void UserShop::onPurchaseCompleted(std::uint64_t orderId, const OrderStatus& status) {
    fmt::print("UserShop::onPurchaseCompleted:{} {}\n", orderId, vyr::toString(status));
    // Removes the entry yet keeps its key alive for the signal below; another completion of the
    // same order would carry an empty key.
    const auto known = orderKeys.extract(orderId);
    settlePayment(orderId, status);
    nsPurchaseCompleted.emit(known ? known.mapped() : std::string{}, buyersStatus(status));
}

void UserShop::onProductsUpdated() {
    storeFetchProducts();
    // This catalogue may know a payment that the last one did not, and the list ends with the run.
    finishUnfinishedPurchases();
    nsUpdateProducts.emit();
}

void UserShop::onPurchasesUpdated() {
    // BusterManager listens to this and, while auto-activation is on, activates unlocked boosters
    // that have become owned.
    nsUpdatePurchases.emit();
}
