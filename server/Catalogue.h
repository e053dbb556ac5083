#pragma once

#include "server/Protocol.h"

#include <optional>
#include <vector>

namespace server {

struct Price {
    std::string currency;
    int amount = 0;
};

/// A product as it is sold plainly, or under one of its discounts.
struct Offer {
    std::string product;
    std::string type;
    bool permanent = false;
    int coins = 0;
    int crystals = 0;
    std::vector<Price> prices;
    /// Products that come with it.
    std::vector<std::string> additional;

    /// The price in that currency or, as the client has it, the first price when there is none.
    Price priceIn(const std::string& currency) const;
    /// A booster that lasts for one level.
    bool isSingleUse() const { return type == "orb" && !permanent; }
};

/// What the shop sells. Its file already has the form of the products reply.
class Catalogue {
public:
    explicit Catalogue(Json products);

    /// A discount that the product does not have counts as none.
    std::optional<Offer> find(const std::string& product, const std::string& discount = {}) const;
    /// The products reply, with the owned products marked.
    Json describe(const std::map<std::string, int>& owned) const;

private:
    Json reply;
    /// By product, then by discount; the plain offer is under the empty text.
    std::map<std::string, std::map<std::string, Offer>> offers;
};

} // namespace server
