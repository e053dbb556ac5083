// The shop's side of purchases for real money. What the store has been paid for becomes an ordinary order.

#include "com/analytics/Analytics.h"
#include "com/iap/IAPStore.h"
#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "utils/Logger.h"
#include "utils/SystemUtils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

using Payment = IAPStore::UnfinishedPurchase;
using Payments = std::vector<Payment>;

// Orders name this currency, whichever one the player paid in.
constexpr char kStoreCurrency[] = "USD";
// No window waits for this key.
constexpr char kUnfinishedKey[] = "unfinished_purchase";
constexpr double kCentsPerUnit = 100;
// The store hands the payload back unchanged: the buyer's key, this mark and the payment's id.
constexpr char kPaymentMark = '#';
// Payments that the player made for something that no catalogue knew yet, as pairs of store id and payload.
constexpr char kKeptPayments[] = "local_store_payments";
// Payments that came without an id and were kept under one, as pairs of store id and payload with that id:
// the store may report such a payment without its id again, also after it was credited.
constexpr char kNamedPayments[] = "local_store_payment_ids";

std::string payloadOf(const std::string& key, std::uint64_t paymentId) {
    return key + kPaymentMark + std::to_string(paymentId);
}

struct Payload {
    std::string key;
    std::optional<std::uint64_t> paymentId;
};

// A payload without the mark and an id was made before payments had ids, and is the key alone.
Payload readPayload(const std::string& payload) {
    const std::size_t mark = payload.rfind(kPaymentMark);
    if (mark != std::string::npos) {
        const char* first = payload.data() + mark + 1;
        const char* last = payload.data() + payload.size();
        std::uint64_t id = 0;
        const auto [end, error] = std::from_chars(first, last, id);
        if (error == std::errc{} && end == last && id != 0) {
            return {payload.substr(0, mark), id};
        }
    }
    return {payload, std::nullopt};
}

Payments readPayments(const char* key) {
    const nlohmann::json stored = nlohmann::json::parse(profile::read<std::string>(key), nullptr, false);
    Payments payments;
    for (const nlohmann::json& pair : stored.is_array() ? stored : nlohmann::json::array()) {
        if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string()) {
            payments.push_back({pair[0], pair[1]});
        }
    }
    return payments;
}

void storePayments(const char* key, const Payments& payments) {
    nlohmann::json pairs = nlohmann::json::array();
    for (const Payment& payment : payments) {
        pairs.push_back({payment.productId, payment.payload});
    }
    // The texts come from the store, which may send bytes that are no text.
    profile::write<std::string>(key, pairs.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

Payments keptPayments() {
    return readPayments(kKeptPayments);
}

void storeKeptPayments(const Payments& payments) {
    storePayments(kKeptPayments, payments);
}

// Lasting before the store's answer is done, since the store lets go of its receipt then. One that came
// without an id gets one, that of its order when it had one, so that its order tells it from any other.
void keepPayment(Payment payment, std::optional<std::uint64_t> orderId = std::nullopt) {
    if (!readPayload(payment.payload).paymentId) {
        payment.payload = payloadOf(payment.payload, orderId.value_or(SystemUtils::getId()));
        if (Payments named = readPayments(kNamedPayments); std::ranges::find(named, payment) == named.end()) {
            named.push_back(payment);
            storePayments(kNamedPayments, named);
        }
    }
    Payments payments = keptPayments();
    if (std::ranges::find(payments, payment) == payments.end()) {
        payments.push_back(payment);
        storeKeptPayments(payments);
    }
}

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
        store->purchase(storeId, payloadOf(key, SystemUtils::getId()));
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

// A payment without an id that was kept under one before is known by that id, once a run for each time that
// it was kept, since payments of one window and one product cannot be told apart otherwise.
std::optional<std::uint64_t> UserShop::paymentIdOf(const std::string& storeId, const std::string& payload) {
    if (const std::optional<std::uint64_t> id = readPayload(payload).paymentId) {
        return id;
    }
    for (const Payment& named : readPayments(kNamedPayments)) {
        const Payload as = readPayload(named.payload);
        if (named.productId == storeId && as.key == payload && as.paymentId &&
            namedPaymentsTaken.insert(*as.paymentId).second) {
            return as.paymentId;
        }
    }
    return std::nullopt;
}

void UserShop::onStorePurchaseCompleted(const std::string& storeId, const std::string& payload,
                                        bool success) {
    const Payload paid = readPayload(payload);
    if (!success) {
        nsPurchaseCompleted.emit(paid.key, PurchaseStatus::Failed);
        return;
    }
    UserProfile* player = UserProfile::getInstance();
    if (!player->isPayer()) {
        Analytics::getInstance()->event("first_payment", monetizeParams());
    }
    player->setPayer();

    const PurchaseInfo purchase = identify(storeId, paid.key);
    if (purchase.productId.empty()) {
        Logger::error("UserShop", "UserShop::onStorePurchaseCompleted - product not found: %s",
                      storeId.c_str());
        // The player has paid, and a later catalogue may know for what.
        keepPayment({storeId, payload});
        nsPurchaseCompleted.emit(paid.key, PurchaseStatus::Failed);
        return;
    }

    const IAPProduct paidFor = IAPStore::getInstance()->getProduct(storeId);
    const std::string item =
        purchase.productId + (purchase.discountId.empty() ? "" : "/") + purchase.discountId;
    reportSale("mtu", item, std::llround(paidFor.amount * kCentsPerUnit), paidFor.currency);
    const Payment payment{storeId, payload};
    makePurchase(purchase.productId, kStoreCurrency, purchase.discountId, paid.key,
                 vyr::PurchaseOrder::Receipt::NEW, paymentIdOf(storeId, payload), &payment);
}

void UserShop::onStoreReceivePurchase(bool /*ok*/) {
    finishUnfinishedPurchases();
}

// What the store reports, then what was kept from before.
void UserShop::finishUnfinishedPurchases() {
    Payments payments = IAPStore::getInstance()->getUnfinishedPayments();
    for (const Payment& kept : keptPayments()) {
        if (std::ranges::find(payments, kept) == payments.end()) {
            payments.push_back(kept);
        }
    }
    for (const Payment& payment : payments) {
        finishPayment(payment);
    }
}

void UserShop::finishPayment(const Payment& payment) {
    const Payments kept = keptPayments();
    const bool isKept = std::ranges::find(kept, payment) != kept.end();
    std::string productId;
    std::string discountId;
    const bool known = convertStoreIdToProductId(payment.productId, productId, discountId);
    // The kept payments are the lasting list of those that wait for a catalogue.
    IAPStore::getInstance()->remUnfinishedPurchase(payment);
    if (!known) {
        if (!isKept) {
            keepPayment(payment);
        }
        return;
    }
    // A store may report a payment again while its order is under way. One without an id is told by its
    // payload alone; the book knows the others by their ids.
    if (!readPayload(payment.payload).paymentId &&
        std::ranges::find(paymentOrders, payment, [](const auto& order) { return order.second; }) !=
            paymentOrders.end()) {
        return;
    }
    const std::optional<std::uint64_t> paymentId = paymentIdOf(payment.productId, payment.payload);
    if (isKept && !keptPaymentOrders.try_emplace(*paymentId, payment).second) {
        return;
    }
    UserProfile::getInstance()->setPayer();
    makePurchase(productId, kStoreCurrency, discountId, kUnfinishedKey,
                 vyr::PurchaseOrder::Receipt::OUTSTANDING, paymentId, &payment);
}

// Kept before the order leaves the order book, which waits until this is on the disk.
void UserShop::settlePayment(std::uint64_t orderId, const OrderStatus& status) {
    const auto kept = keptPaymentOrders.extract(orderId);
    const auto paid = paymentOrders.extract(orderId);
    if (status != OrderStatus::SUCCESS && paid) {
        keepPayment(paid.mapped(), orderId);
    } else if (status == OrderStatus::SUCCESS && kept) {
        Payments payments = keptPayments();
        std::erase(payments, kept.mapped());
        storeKeptPayments(payments);
    }
}
