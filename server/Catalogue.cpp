#include "server/Catalogue.h"

#include "server/Text.h"

#include <algorithm>

namespace server {

namespace {

/// Applies a product's or a discount's prices and contents. What a discount leaves unsaid stays as it was.
Offer withTerms(Offer offer, const Json& terms) {
    const auto props = terms.at("props").get<Fields>();
    const auto amount = [&](const char* key, int fallback) {
        return props.contains(key) ? static_cast<int>(toInteger(props.at(key)).value()) : fallback;
    };
    offer.coins = amount("coins", offer.coins);
    offer.crystals = amount("crystals", offer.crystals);
    offer.additional = terms.value("additional_items", std::vector<std::string>{});
    offer.prices.clear();
    for (const Json& price : terms.at("prices")) {
        offer.prices.push_back({price.at("currency"), static_cast<int>(price.at("amount").get<double>())});
    }
    return offer;
}

} // namespace

Price Offer::priceIn(const std::string& currency) const {
    if (const auto found = std::ranges::find(prices, currency, &Price::currency); found != prices.end()) {
        return *found;
    }
    return prices.empty() ? Price{} : prices.front();
}

Catalogue::Catalogue(Json products) : reply(std::move(products)) {
    for (const Json& item : reply.at("properties")) {
        const Json& product = item.at("properties");
        const Offer plain = withTerms({.product = product.at("productId"),
                                       .type = product.at("type"),
                                       .permanent = product.at("props").value("permanent", "0") == "1"},
                                      product);
        auto& variants = offers[plain.product];
        variants.emplace("", plain);
        for (const Json& discount : product.value("discounts", Json::array())) {
            variants.emplace(discount.at("discountId").get<std::string>(), withTerms(plain, discount));
        }
    }
}

std::optional<Offer> Catalogue::find(const std::string& product, const std::string& discount) const {
    const auto found = offers.find(product);
    if (found == offers.end()) {
        return std::nullopt;
    }
    const auto& variants = found->second;
    return variants.at(variants.contains(discount) ? discount : "");
}

Json Catalogue::describe(const std::map<std::string, int>& owned) const {
    Json marked = reply;
    for (Json& item : marked["properties"]) {
        Json& product = item["properties"];
        if (const auto found = owned.find(product["productId"].get<std::string>()); found != owned.end()) {
            product["purchased"] = true;
            product["props"]["current_field_value"] = std::to_string(found->second);
        }
    }
    return marked;
}

} // namespace server
