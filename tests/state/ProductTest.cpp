#include "state/shop/Product.h"

#include <gtest/gtest.h>

namespace {

const Product kPack{vyr::Product{
    .id = "pack",
    .type = "package",
    .props = {{"coins", "500"}, {"crystals", "3"}},
    .prices = {{"crystals", 9.9}, {"USD", 1.99}},
    .discounts = {{.id = "sale", .props = {{"coins", "800"}}, .prices = {{"USD", 0.99}, {"coins", 100}}},
                  {.id = "priceless"}},
}};

TEST(Product, APriceIsThatOfTheCurrencyOrElseTheFirstOfItsList) {
    const std::tuple<const char*, const char*, const char*, double> cases[] = {
        {"USD", "", "USD", 1.99},        {"coins", "", "crystals", 9.9},    {"", "", "crystals", 9.9},
        {"coins", "sale", "coins", 100}, {"crystals", "sale", "USD", 0.99}, {"USD", "unknown", "USD", 1.99},
        {"USD", "priceless", "", 0},
    };
    for (const auto& [asked, discount, currency, amount] : cases) {
        const Price price = kPack.getPrice(asked, discount);
        EXPECT_EQ(price.getCurrency(), currency) << asked << " " << discount;
        EXPECT_EQ(price.getAmount(), amount) << asked << " " << discount;
    }
    EXPECT_EQ(kPack.getPrice("", "").getAmountInt(), 9);
}

TEST(Product, ADiscountOverridesThePropertiesThatItHas) {
    EXPECT_EQ(kPack.getProperty("coins", "sale", 0), 800);
    EXPECT_EQ(kPack.getProperty("crystals", "sale", 0), 3);
    EXPECT_EQ(kPack.getProperty<std::string>("coins", "unknown", ""), "500");
    EXPECT_FALSE(kPack.hasProperty("crystals", "sale"));
    EXPECT_TRUE(kPack.hasProperty("crystals", ""));
}

} // namespace
