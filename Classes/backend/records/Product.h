#pragma once

#include <map>
#include <string>
#include <vector>

namespace vyr {

// One entry of the shop's catalogue.
struct Product {
    struct Price {
        std::string currency; // "coins", "crystals" or a store's currency code
        double amount = 0;
        double percentage = 0;

        bool empty() const { return currency.empty(); }
        bool operator==(const Price&) const = default;
    };

    struct Discount {
        std::string id;
        std::map<std::string, std::string> props;
        std::vector<Price> prices;
        std::vector<std::string> additional; // ids of the products given on top

        bool empty() const { return id.empty() || prices.empty(); }
        bool operator==(const Discount&) const = default;
    };

    std::string id;
    std::string type;
    std::map<std::string, std::string> props;
    std::vector<Price> prices;
    std::vector<Discount> discounts;

    bool empty() const { return id.empty() || prices.empty(); }
    bool operator==(const Product&) const = default;
};

} // namespace vyr
