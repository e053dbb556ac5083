/*
 * Turns catalogue records into the game's own values and answers questions about their prices and
 * properties. The constructors copy what they need out of the record. A price lookup first uses
 * findDiscount to choose between a discount and the product itself, and then priceIn to choose
 * among the prices of that one.
 */
#include "state/shop/Product.h"

#include <algorithm>
#include <limits>

namespace {

constexpr char kStoreId[] = "store_id";

// The result may be in another currency than the one asked for, so callers have to read the
// currency from the price. Asking for coins where the list holds a single price in crystals gives
// the crystals.
Price priceIn(const std::vector<Price>& prices, const std::string& currency) {
    const auto match = std::ranges::find(prices, currency, &Price::getCurrency);
    if (match != prices.end()) {
        return *match;
    }
    return prices.empty() ? Price{} : prices.front();
}

} // namespace

Price::Price(const vyr::Product::Price& record)
    : currency(record.currency), amount(record.amount), percentage(record.percentage) {}

bool Price::isRealMoney() const {
    return !empty() && currency != Currency::COINS && currency != Currency::CRYSTALS;
}

int Price::getAmountInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamped first, because casting a double outside the range of int is undefined. The cast
    // drops the fraction: 4.99 becomes 4, and 3000000000 ends as 2147483647.
    return static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

Discount::Discount(const vyr::Product::Discount& record)
    : discountId(record.id), properties(record.props.begin(), record.props.end()),
      prices(record.prices.begin(), record.prices.end()), additional(record.additional) {}

std::string Discount::getStoreId() const {
    return properties.get(kStoreId, "");
}

Price Discount::getPrice(const std::string& currency) const {
    return priceIn(prices, currency);
}

Product::Product(const vyr::Product& record)
    : productId(record.id), type(record.type), properties(record.props.begin(), record.props.end()),
      prices(record.prices.begin(), record.prices.end()),
      discounts(record.discounts.begin(), record.discounts.end()) {}

bool Product::isPermanent() const {
    return properties.get("permanent", false);
}

int Product::getRequiredLevel() const {
    return properties.get("openlevel", 0);
}

std::string Product::getStoreId() const {
    return properties.get(kStoreId, "");
}

Discount Product::getDiscount(const std::string& discountId) const {
    const Discount* discount = findDiscount(discountId);
    return discount ? *discount : Discount{};
}

Price Product::getPrice(const std::string& currency, const std::string& discountId) const {
    const Discount* discount = findDiscount(discountId);
    return discount ? discount->getPrice(currency) : priceIn(prices, currency);
}

bool Product::hasProperty(const std::string& key, const std::string& discountId) const {
    const Discount* discount = findDiscount(discountId);
    return discount ? discount->hasProperty(key) : properties.contains(key);
}

const Discount* Product::findDiscount(const std::string& discountId) const {
    const auto match = std::ranges::find(discounts, discountId, &Discount::getDiscountId);
    // Points into this product's own list, so it is valid no longer than the product is;
    // getDiscount hands out a copy.
    return discountId.empty() || match == discounts.end() ? nullptr : &*match;
}
