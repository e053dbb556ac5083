#pragma once

#include "backend/records/Product.h"
#include "utils/Params.h"

#include <string>
#include <vector>

// The two currencies of the game. Any other currency is real money.
struct Currency {
    static inline const std::string COINS = "coins";
    static inline const std::string CRYSTALS = "crystals";
};

struct ProductType {
    static inline const std::string PACKAGE = "package";
    static inline const std::string LIVES = "lives";
    static inline const std::string ORB = "orb";
    static inline const std::string CONSUMABLE = "consumable";
};

struct ProductId {
    static inline const std::string ADDITIONAL_4_LIVES = "additional_4_lives";
    static inline const std::string IMMORTABILITY = "ethernal_life";
    static inline const std::string UNLOCK_LOCATION = "unlock_location";
};

struct DiscountId {
    static inline const std::string FREE = "free";
};

// What something costs in one currency.
class Price {
public:
    Price() = default;
    explicit Price(const vyr::Product::Price& record);

    bool empty() const { return currency.empty(); }
    const std::string& getCurrency() const { return currency; }
    bool isRealMoney() const;
    double getAmount() const { return amount; }
    // Without the fraction.
    int getAmountInt() const;
    double getPercentage() const { return percentage; }

private:
    std::string currency;
    double amount = 0;
    double percentage = 0;
};

// A variant of a product with prices of its own, properties that override the product's, and further
// products that come with it.
class Discount {
public:
    Discount() = default;
    explicit Discount(const vyr::Product::Discount& record);

    bool empty() const { return discountId.empty(); }
    const std::string& getDiscountId() const { return discountId; }
    const std::vector<std::string>& getAdditional() const { return additional; }
    std::string getStoreId() const;
    bool hasProperty(const std::string& key) const { return properties.contains(key); }

    template <class T>
    T getProperty(const std::string& key, const T& fallback) const {
        return properties.get(key, fallback);
    }

    // The price in that currency, or else the first price.
    Price getPrice(const std::string& currency) const;

private:
    std::string discountId;
    Params properties;
    std::vector<Price> prices;
    std::vector<std::string> additional;
};

// One entry of the catalogue. Where a discount id is asked for, one that is empty or unknown stands for
// the product itself.
class Product {
public:
    Product() = default;
    explicit Product(const vyr::Product& record);

    bool empty() const { return productId.empty(); }
    const std::string& getProductId() const { return productId; }
    const std::string& getType() const { return type; }
    bool isPermanent() const;
    int getRequiredLevel() const;
    std::string getStoreId() const;

    const std::vector<Discount>& getDiscounts() const { return discounts; }
    // Empty when there is no such discount.
    Discount getDiscount(const std::string& discountId) const;

    // The price in that currency, or else the first price. A discount never falls back on the product's.
    Price getPrice(const std::string& currency, const std::string& discountId) const;

    // Of a discount, only its own properties count here.
    bool hasProperty(const std::string& key, const std::string& discountId) const;

    // The discount's value, or else the product's, or else the fallback.
    template <class T>
    T getProperty(const std::string& key, const std::string& discountId, const T& fallback) const {
        const Discount* discount = findDiscount(discountId);
        return discount && discount->hasProperty(key) ? discount->getProperty(key, fallback)
                                                      : properties.get(key, fallback);
    }

private:
    const Discount* findDiscount(const std::string& discountId) const;

    std::string productId;
    std::string type;
    Params properties;
    std::vector<Price> prices;
    std::vector<Discount> discounts;
};
