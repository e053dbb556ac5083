#include "backend/BackendDelegate.h"
#include "desktop/shell/BillingService.h"
#include "state/GState.h"
#include "state/player/InboxManager.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "tests/state/Fixtures.h"

namespace test {
namespace {

using enum PurchaseStatus;
using Outcome = desktop::BillingService::Outcome;

UserProfile& player() {
    return *UserProfile::getInstance();
}

UserShop& shop() {
    return *UserShop::getInstance();
}

PurchaseStatus outcomeOf(Driver& game, const std::function<void(const std::string& key)>& purchase) {
    std::optional<PurchaseStatus> outcome;
    auto listening =
        UserShop::nsPurchaseCompleted.connect([&](const std::string& key, const PurchaseStatus& status) {
            if (key == "mine") {
                outcome = status;
            }
        });
    purchase("mine");
    game.waitUntil([&] { return outcome.has_value(); });
    listening.disconnect();
    return *outcome;
}

PurchaseStatus buy(Driver& game, const std::string& product, const std::string& discount = {},
                   const std::string& currency = {}) {
    return outcomeOf(
        game, [&](const std::string& key) { shop().purchaseInGame(product, currency, discount, key); });
}

PurchaseStatus buyInStore(Driver& game, const std::string& product, const std::string& discount = {}) {
    game.waitUntil([&] { return !shop().getStorePrice(product, discount).empty(); });
    return outcomeOf(game, [&](const std::string& key) { shop().purchaseInStore(product, discount, key); });
}

void acceptGift(Driver& game, const std::string& type, int value) {
    game.backend().books().deliver({.from = "friend", .to = currentAccount(), .type = type, .value = value});
    InboxManager* inbox = InboxManager::getInstance();
    inbox->fetch();
    game.waitUntil([&] { return inbox->getMessageCount() == 1; });
    inbox->acceptMessage(inbox->getMessages());
}

void expectOnDevice(int coins, int crystals, int lives, const std::vector<std::string>& boosters) {
    EXPECT_THAT(std::tuple(player().getCoins(), player().getMoney(), player().getLives()),
                FieldsAre(coins, crystals, lives));
    std::vector<std::string> owned;
    for (const Product& product : shop().getProducts()) {
        if (product.getType() == ProductType::ORB && shop().isPurchased(product.getProductId())) {
            owned.push_back(product.getProductId());
        }
    }
    EXPECT_THAT(owned, UnorderedElementsAreArray(boosters));
}

void expectEverywhere(Driver& game, int coins, int crystals, int lives,
                      const std::vector<std::string>& boosters) {
    game.wait(InboxManager::DELAY_FLUSH + 1);
    expectOnDevice(coins, crystals, lives, boosters);
    const server::Books& books = game.backend().books();
    EXPECT_EQ(books.number(currentAccount(), server::field::kCoins), coins);
    EXPECT_EQ(books.number(currentAccount(), server::field::kCrystals), crystals);
    std::vector<std::string> owned;
    for (const auto& [product, quantity] : books.purchases(currentAccount())) {
        owned.push_back(product);
    }
    EXPECT_THAT(owned, UnorderedElementsAreArray(boosters));
}

TEST(Economy, DeviceAndServerAgreeAfterPlayOnlineOfflineAndAcrossRestarts) {
    phase([] {
        Driver game{returning({.lastLevel = 30, .coins = 5000, .crystals = 100})};
        winLevel(0, 31, 250);
        loseLevel(0, 32);
        loseLevel(0, 32);
        EXPECT_EQ(buy(game, "wealth"), Success);
        EXPECT_EQ(buy(game, "bomb"), Success);
        EXPECT_EQ(buyInStore(game, "crystals45"), Success);
        acceptGift(game, "coins", 50);
        acceptGift(game, "life", 1);
        expectEverywhere(game, 4300, 70, 4, {"wealth", "bomb"});

        game.setOnline(false);
        winLevel(0, 32, 300);
        EXPECT_EQ(buy(game, "lightning"), Success);
        expectOnDevice(1100, 70, 4, {"bomb", "lightning"});
    });
    phase([] {
        Driver game{{.boot = Boot::BlankScene, .beforeLaunch = [](Driver& game) { game.setOnline(false); }}};
        expectOnDevice(1100, 70, 4, {"bomb", "lightning"});
        loseLevel(0, 33);
        EXPECT_EQ(buy(game, "fullset_lives"), Success);
        EXPECT_EQ(buy(game, "alternative_color"), NotEnoughCoins);
        EXPECT_EQ(buy(game, "extra_multipliers", "free"), Success);
        player().addCurrency(400, 3, true);
        loseLevel(0, 33);
        EXPECT_EQ(buy(game, "wealth"), Success);
        expectOnDevice(500, 68, 4, {"bomb", "wealth"});
    });
    phase([] {
        Driver game{{.boot = Boot::BlankScene}};
        expectEverywhere(game, 500, 68, 4, {"bomb", "wealth"});
        EXPECT_THAT(game.backend().books().scores(currentAccount(), 0), Contains(server::Score{32, 9000, 2}));
    });
}

TEST(Shop, RefusesWhatCannotBePaidForAndChargesNothing) {
    Driver game{returning({.lastLevel = 30, .coins = 1000, .crystals = 74})};
    EXPECT_EQ(buy(game, "lightning"), NotEnoughCoins);
    EXPECT_EQ(buy(game, "bomb"), NotEnoughCrystals);
    for (const char* currency : {"", "coins", "USD"}) {
        EXPECT_EQ(buy(game, "crystals45", "", currency), Failed) << currency;
    }
    // The coins were spent on another device.
    game.backend().books().add(currentAccount(), server::field::kCoins, -1);
    EXPECT_EQ(buy(game, "wealth"), NotEnoughCoins);
    expectOnDevice(1000, 74, 5, {});
}

TEST(Shop, GrantsWhatAProductOrItsDiscountStandsFor) {
    Driver game{returning({.lastLevel = 9, .unlockedLocations = 1, .coins = 0, .crystals = 45, .lives = 1})};
    EXPECT_EQ(buy(game, "additional_4_lives"), Success);
    EXPECT_EQ(player().getMaxLives(), 9);
    EXPECT_EQ(buy(game, "challenge", "butterfly"), Success);
    EXPECT_NEAR(player().getImmortalityTime(), 7200, 60);
    expectEverywhere(game, 10000, 15, 9, {"additional_4_lives"});
    EXPECT_THAT(
        eventsSent(game, "buyItem").at(0),
        IsSupersetOf({Pair("item", "additional_4_lives"), Pair("price", "45"), Pair("currency", "crystals"),
                      Pair("l", "9"), Pair("max_lvl", "10"), Pair("st1", "monetize")}));

    player().setUnlockTime(123);
    EXPECT_EQ(buy(game, "unlock_location", "free"), Success);
    game.wait(0.5);
    EXPECT_EQ(player().getUnlockTime(), 0);
    EXPECT_EQ(game.backend().books().number(currentAccount(), "unlockedLocations"), 2);
}

TEST(Store, ReportsEachPaymentAndTheFirstOnce) {
    Driver game{returning({})};
    auto& billing = game.shell().service<desktop::BillingService>();
    billing.answerPurchasesWith(Outcome::Cancelled);
    EXPECT_EQ(buyInStore(game, "crystals7"), Failed);
    EXPECT_FALSE(player().isPayer());

    billing.answerPurchasesWith(Outcome::Paid);
    EXPECT_EQ(buyInStore(game, "crystals15"), Success);
    EXPECT_EQ(buyInStore(game, "crystals100coins25000", "special_offer"), Success);
    EXPECT_TRUE(player().isPayer());
    EXPECT_EQ(eventsSent(game, "first_payment").size(), 1);
    EXPECT_THAT(eventsSent(game, "mtu"),
                ElementsAre(IsSupersetOf({Pair("item", "crystals15"), Pair("price", "199")}),
                            IsSupersetOf({Pair("item", "crystals100coins25000/special_offer"),
                                          Pair("price", "599")})));
}

TEST(Store, APaymentThatTheGameMissedIsGrantedOnceAtTheNextStart) {
    phase([] {
        Driver game{returning({.crystals = 0})};
        game.shell().service<desktop::BillingService>().answerPurchasesWith(Outcome::Interrupted);
        shop().purchaseInStore("crystals7", "", "mine");
        expectEverywhere(game, 5000, 0, 5, {});
    });
    for (int start = 0; start < 2; ++start) {
        phase([] {
            Driver game{{.boot = Boot::BlankScene}};
            expectEverywhere(game, 5000, 7, 5, {});
            EXPECT_TRUE(player().isPayer());
        });
    }
}

TEST(Store, APaymentForSomethingWithdrawnMeanwhileWaitsForACatalogueThatHasIt) {
    using vyr::BackendDelegate;
    bool withdrawn = false;
    Driver game{returning({.crystals = 0})};
    BackendDelegate::getProducts.connect(
        [&](std::vector<vyr::Product>& products) { products.resize(withdrawn ? 0 : products.size()); });
    BackendDelegate::getProduct.connect(
        [&](const std::string&, vyr::Product& product) { product = withdrawn ? vyr::Product{} : product; });
    const auto pay = [&](const std::string& key) {
        shop().purchaseInStore("crystals7", "", key);
        withdrawn = true;
    };
    EXPECT_EQ(outcomeOf(game, pay), Failed);
    shop().storeFetchPurchases();
    expectEverywhere(game, 5000, 0, 5, {});

    withdrawn = false;
    BackendDelegate::nsProductsUpdated.emit();
    expectEverywhere(game, 5000, 7, 5, {});
    shop().storeFetchPurchases();
    expectEverywhere(game, 5000, 7, 5, {});
}

} // namespace
} // namespace test
