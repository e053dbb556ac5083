/*
 * Sends orders to the server as players of its own making, then checks the reply, the purse and
 * the boosters that the catalogue reports as owned. Some tests first write to the books directly,
 * to set a balance or to stand in for what an earlier run stored. The fixture has two ways to
 * order: buy boils the reply down to one word, while buyUnder sends a chosen request id and hands
 * back the whole reply, so that a repeat can be told from a first run. The tests on repeats
 * restart the server in between, so what they rely on has to come from the stored books.
 */
#include "server/Text.h"
#include "tests/server/ServerTest.h"

#include <set>

namespace server {
namespace {

using Owned = std::map<std::string, int>;

// An untouched player has 5000 coins and 5 crystals, and the balances expected in the tests are
// worked out from that.
class Shop : public ServerTest {
protected:
    /// "completed", or the reason why not.
    std::string buy(const Player& buyer, const std::string& product, const std::string& currency,
                    const std::string& discount = {}, bool inLevel = false) {
        const Json item{
            {"productId", product}, {"discountId", discount}, {"quantity", 1}, {"currency", currency}};
        // Json::array is spelled out because braces around a single value need not make an array
        // of one.
        const Json order{{"items", Json::array({item})}, {"mapId", 0}, {"level", 1}, {"inLevel", inLevel}};
        const Json result =
            call(buyer, "POST", buyer.path("/products/purchase"), order).properties("purchase_status");
        // The fallback is evaluated before value runs, so a reply without a status throws even if
        // it has a failReason. A failed order gives its reason, such as insufficient_crystals, and
        // a successful one gives completed.
        return result.value("failReason", result.at("status").get<std::string>());
    }

    /// The properties of the reply to an order sent under a request id.
    Json buyUnder(const Player& buyer, const std::string& id, const std::string& product,
                  const std::string& currency) {
        const Json item{{"productId", product}, {"discountId", ""}, {"quantity", 1}, {"currency", currency}};
        const Json order{{"items", Json::array({item})}, {"mapId", 0}, {"level", 1}, {"inLevel", false}};
        // The headers are built by hand because the request id has to be the one the test chose;
        // sending the same id again is what makes an order a repeat.
        const httplib::Headers headers{{"Authorization", "Bearer " + buyer.accessToken}, {"Request-Id", id}};
        return exchange("POST", "/v2.0" + buyer.path("/products/purchase"), headers, order.dump())
            .properties("purchase_status");
    }

    /// The owned products, as the client reads them from the catalogue.
    Owned owned(const Player& buyer) {
        // Products that are not marked as purchased are left out, so a booster whose last piece is
        // spent is missing from the map, not present with a zero.
        Owned found;
        for (const Json& product : get(buyer, "/products").items("product")) {
            if (product.value("purchased", false)) {
                // The catalogue gives the number owned as text; stoi throws if it is not a number.
                found[product["productId"]] =
                    std::stoi(product["props"]["current_field_value"].get<std::string>());
            }
        }
        return found;
    }
};

TEST_F(Shop, OrdersArePricedChargedAndCredited) {
    // The coins, crystals and owned boosters are what the player has after the order, not what the
    // order costs.
    struct Case {
        const char* product;
        const char* currency;
        const char* discount;
        const char* outcome;
        int coins;
        int crystals;
        Owned owned;
    };
    int players = 0;
    // The product's own price decides, not the currency named: wealth ordered in USD still takes
    // 1000 coins, 5000 to 4000. An unknown discount is ignored and the full price charged. Packs
    // add to the balance, so crystals50coins10000 leaves 5000 + 10000 coins and 5 + 50 crystals.
    // Declined orders leave 5000 and 5.
    for (const Case& order : std::vector<Case>{
             {"wealth", "coins", "", "completed", 4000, 5, {{"wealth", 1}}},
             {"wealth", "coins", "free", "completed", 5000, 5, {{"wealth", 1}}},
             {"wealth", "coins", "no_such_discount", "completed", 4000, 5, {{"wealth", 1}}},
             {"wealth", "USD", "", "completed", 4000, 5, {{"wealth", 1}}},
             {"fullset_lives", "crystals", "", "completed", 5000, 0, {}},
             {"bomb", "crystals", "", "insufficient_crystals", 5000, 5, {}},
             {"no_such_product", "coins", "", "unknown_product", 5000, 5, {}},
             {"crystals50coins10000", "USD", "", "completed", 15000, 55, {}},
             {"crystals100coins25000", "USD", "special_offer", "completed", 30000, 105, {{"lightning", 1}}},
             {"unlock_location", "crystals", "free", "completed", 5000, 5, {{"unlock_location", 1}}},
             {"challenge", "crystals", "butterfly", "completed", 15000, 20, {}},
         }) {
        SCOPED_TRACE(std::string{order.product} + " " + order.currency + " " + order.discount);
        // A different name for each row gives a fresh player, so no row sees the balance or
        // boosters of the one before.
        const Player player = newPlayer(std::to_string(++players));
        EXPECT_EQ(buy(player, order.product, order.currency, order.discount), order.outcome);
        EXPECT_THAT(purse(player), testing::Pair(order.coins, order.crystals));
        EXPECT_EQ(owned(player), order.owned);
    }
}

// Wealth takes 1000 coins and lightning 3500, which turns 6000 into 1500, too little for a second
// lightning. The lightning bought inside a level is not among the owned boosters afterwards, while
// the permanent additional_4_lives stays.
TEST_F(Shop, OnlySingleUseBoostersAreSpent) {
    const Player player = newPlayer();
    books().setFields(player.id, {{"ingameCoins", "6000"}, {"ingameMoney", "45"}});
    books().addPurchase(player.id, "wealth", 2);
    buy(player, "wealth", "coins");
    buy(player, "lightning", "coins", "", true);
    buy(player, "additional_4_lives", "crystals", "", true);
    EXPECT_EQ(buy(player, "lightning", "coins"), "insufficient_coins");
    EXPECT_THAT(purse(player), testing::Pair(1500, 0));
    EXPECT_EQ(books().number(player.id, "totalLives"), 9);
    EXPECT_EQ(owned(player), (Owned{{"additional_4_lives", 1}, {"wealth", 3}}));

    // The reported use and the level start together bring wealth from 3 to 1, and the next start
    // alone takes the last one. Naming lightning, of which none is owned, does no harm to the
    // others.
    write(player, "POST", "/products/use", Json::array({"wealth", "additional_4_lives", "lightning"}));
    write(player, "PUT", "/maps/0/levels/11/start", {{"updateLives", "0"}});
    EXPECT_EQ(owned(player), (Owned{{"additional_4_lives", 1}, {"wealth", 1}}));
    write(player, "PUT", "/maps/0/levels/11/start", {{"updateLives", "0"}});
    EXPECT_EQ(owned(player), (Owned{{"additional_4_lives", 1}}));
}

TEST_F(Shop, TheCatalogueKeepsWhatTheGameReliesOn) {
    const Player player = newPlayer();
    std::map<std::string, Json> products;
    std::set<std::string> storeIds;
    int boosters = 0;
    // Serves products and their discounts alike, since both carry prices and props. The set is
    // shared by all calls, so a store id used twice fails even if one use is in a discount.
    const auto checkStoreId = [&](const Json& terms) {
        if (terms.at("prices").at(0).at("currency") == "USD") {
            EXPECT_TRUE(storeIds.insert(terms.at("props").at("store_id")).second) << terms;
        }
    };
    for (const Json& product : get(player, "/products").items("product")) {
        EXPECT_TRUE(products.emplace(product.at("productId"), product).second) << product;
        checkStoreId(product);
        std::ranges::for_each(product.value("discounts", Json::array()).get<std::vector<Json>>(),
                              checkStoreId);
        boosters += product["type"] == "orb";
        // Each booster that is not permanent must have a free discount that really costs nothing;
        // the purse is compared once after the loop, so a single charge would show.
        if (product["type"] == "orb" && product["props"]["permanent"] == "0") {
            EXPECT_EQ(buy(player, product["productId"], "coins", "free"), "completed");
        }
    }
    EXPECT_EQ(boosters, 21);
    EXPECT_THAT(purse(player), testing::Pair(5000, 5));
    // Their windows show a crystal whatever the currency.
    for (const char* id : {"fullset_lives", "bubble_color", "pandora_pause"}) {
        EXPECT_EQ(products.at(id)["prices"][0]["currency"], "crystals") << id;
    }
    // The part of the rule before its first colon is a product id. That product must cost more
    // than the offer, and at throws if the catalogue lacks it.
    const std::string rule = get(player, "/settings").properties("settings")["nonpayer_offer_conversion"];
    EXPECT_GT(products.at(split(rule, ':').front())["prices"][0]["amount"],
              products.at("nonpayer_offer_conversion")["prices"][0]["amount"]);
}

TEST_F(Shop, AnOrderIsCarriedOutOnceForEverUnderItsIdAndItsRepeatsSaySo) {
    const Player player = newPlayer();
    const Json completed{{"status", "completed"}};
    const Json repeated{{"status", "completed"}, {"repeated", true}};
    const Json declined{{"status", "failed"}, {"failReason", "insufficient_crystals"}};
    EXPECT_EQ(buyUnder(player, "78", "bomb", "crystals"), declined);
    EXPECT_EQ(buyUnder(player, "77", "crystals50coins10000", "USD"), completed);
    EXPECT_THAT(purse(player), testing::Pair(15000, 55));

    // Well past the replies that are kept, and past a restart.
    for (int other = 0; other < Books::kRepliesKept + 1; ++other) {
        // These ids start at 1000 to stay clear of 77 and 78, and the unknown product keeps the
        // balance unchanged.
        EXPECT_EQ(buyUnder(player, std::to_string(1000 + other), "no_such_product", "coins")
                      .value("failReason", ""),
                  "unknown_product");
    }
    // With 500 crystals the bomb becomes affordable, and a second credit of the pack under 77
    // would show as 550.
    books().setFields(player.id, {{"ingameMoney", "500"}});
    restart();
    EXPECT_EQ(buyUnder(player, "77", "crystals50coins10000", "USD"), repeated);
    EXPECT_THAT(purse(player), testing::Pair(15000, 500));
    // A declined order changed nothing, so it is carried out when it comes again.
    EXPECT_EQ(buyUnder(player, "78", "bomb", "crystals"), completed);
    EXPECT_EQ(buyUnder(player, "78", "bomb", "crystals"), repeated);
    EXPECT_LT(purse(player).second, 500);

    // The ids are the client's, so another player's may be the same.
    const Player other = newPlayer("device2");
    EXPECT_EQ(buyUnder(other, "77", "crystals50coins10000", "USD"), completed);
    EXPECT_THAT(purse(other), testing::Pair(15000, 55));
}

// A book of the version before orders had their table: the order was answered, and its reply kept.
TEST_F(Shop, AnOrderWhoseReplyWasKeptBeforeOrdersHadTheirTableIsNotCarriedOutAgain) {
    const Player player = newPlayer();
    const std::string completed = R"({"class":"purchase_status","properties":{"status":"completed"}})";
    const std::string declined =
        R"({"class":"purchase_status","properties":{"failReason":"unknown_product","status":"failed"}})";
    // Only the reply is stored, with no order recorded, so after the restart the reply's body is
    // all that tells 81, completed, from 82, failed.
    books().keepReply(player.id, "81", {.status = 200, .headers = "{}", .body = completed});
    books().keepReply(player.id, "82", {.status = 200, .headers = "{}", .body = declined});
    restart();

    const Json repeated{{"status", "completed"}, {"repeated", true}};
    EXPECT_EQ(buyUnder(player, "81", "crystals50coins10000", "USD"), repeated);
    EXPECT_THAT(purse(player), testing::Pair(5000, 5));
    EXPECT_EQ(buyUnder(player, "82", "crystals50coins10000", "USD"), Json({{"status", "completed"}}));
    EXPECT_THAT(purse(player), testing::Pair(15000, 55));
    EXPECT_EQ(buyUnder(player, "81", "crystals50coins10000", "USD"), repeated);
    EXPECT_THAT(purse(player), testing::Pair(15000, 55));
}

// A book of the version that kept every outcome under its order's id, the declined ones too.
TEST_F(Shop, AnOrderDeclinedBeforeDeclinedOrdersWereForgottenIsCarriedOutWhenItComesAgain) {
    const Player player = newPlayer();
    // The outcome is written as the reason for the refusal; after the restart it must not count as
    // a completed order.
    books().recordOrder(player.id, "91", "unknown_product");
    restart();

    EXPECT_EQ(buyUnder(player, "91", "crystals50coins10000", "USD"), Json({{"status", "completed"}}));
    EXPECT_THAT(purse(player), testing::Pair(15000, 55));
    EXPECT_EQ(buyUnder(player, "91", "crystals50coins10000", "USD"),
              Json({{"status", "completed"}, {"repeated", true}}));
    EXPECT_THAT(purse(player), testing::Pair(15000, 55));
}

} // namespace
} // namespace server
