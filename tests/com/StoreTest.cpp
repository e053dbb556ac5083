#include "com/iap/IAPStoreAndroid.h"
#include "desktop/shell/BillingService.h"
#include "tests/com/Bridges.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace testing;
using namespace std::string_literals;
using desktop::BillingService;
using Ids = std::vector<std::string>;
using Completion = std::tuple<std::string, std::string, bool>;

constexpr char kCrystals[] = "tezmo.crystals7";
constexpr char kGold[] = "tezmo.gold12500";

struct Shop : Bridges {
    Shop() {
        IAPStore::nsUpdateProducts.connect([this](bool ok) { priceAnswers.push_back(ok); });
        IAPStore::nsUpdatePurchase.connect([this](bool) { ++unfinishedAnnounced; });
        IAPStore::nsPurchaseCompleted.connect([this](const std::string& id, const std::string& payload,
                                                     bool ok) { completions.emplace_back(id, payload, ok); });
    }

    IAPStoreAndroid& store = *IAPStoreAndroid::getInstance();
    BillingService& billing = shell().service<BillingService>();
    std::vector<bool> priceAnswers;
    int unfinishedAnnounced = 0;
    std::vector<Completion> completions;
};

TEST(Store, PricesTheCataloguesProductsAndDiscounts) {
    constexpr char kOffer[] = "tezmo.crystals100coins25000.special_offer";
    Shop shop;
    for (const char* id : {kOffer, "unknown", kCrystals, kOffer}) {
        shop.store.addProduct(id);
    }
    shop.store.fetchProducts();
    shop.settle();

    EXPECT_THAT(shop.priceAnswers, ElementsAre(true));
    EXPECT_THAT(shop.store.getProducts(),
                ElementsAre(IAPProduct{kOffer, "$5.99", "USD", 5.99}, IAPProduct{"unknown"},
                            IAPProduct{kCrystals, "$0.99", "USD", 0.99}));
    EXPECT_TRUE(shop.store.getProduct(kGold).isEmpty());
}

TEST(Store, FetchesAgainAfterTheAnswerWhenAskedMeanwhile) {
    Shop shop;
    shop.shell().answers().hold();
    shop.store.addProduct(kCrystals);
    shop.store.fetchProducts();
    shop.store.remProducts();
    shop.store.addProduct(kGold);
    shop.store.fetchProducts();
    shop.store.fetchProducts();
    EXPECT_THAT(shop.javaCalls("fetchProducts"), SizeIs(1));

    shop.shell().answers().release();
    shop.waitUntil([&] { return shop.priceAnswers.size() >= 2; });
    ASSERT_THAT(shop.javaCalls("fetchProducts"), SizeIs(2));
    EXPECT_EQ(std::get<Ids>(shop.javaCalls("fetchProducts")[1].arguments[0]), Ids{kGold});
    EXPECT_THAT(shop.store.getProducts(), ElementsAre(IAPProduct{kGold, "$1.99", "USD", 1.99}));
}

TEST(Store, TakesTheLastPriceOfAnAnswerAndNothingFromAnUnreadableOne) {
    const auto item = [](const std::string& id, const std::string& price) {
        const std::string twoAndAHalf = "\x21\0\0\0\0\0\0\x04\x40"s;
        return field(1, field(1, id) + field(2, price) + field(3, "EUR") + twoAndAHalf);
    };
    Shop shop;
    shop.store.addProduct("a");
    shop.store.native_onProducts(item("a", "first") + item("other", "none") + item("a", "2,50 €"));
    shop.store.native_onProducts(item("a", "lost") + kCutOff);
    shop.store.native_onProducts(item("a", "\xFF"));
    shop.store.native_onProducts("");
    shop.settle();

    EXPECT_THAT(shop.priceAnswers, ElementsAre(true, false, false, true));
    EXPECT_THAT(shop.store.getProducts(), ElementsAre(IAPProduct{"a", "2,50 €", "EUR", 2.5}));
}

TEST(Store, EndsEveryPurchaseWithItsPayload) {
    Shop shop;
    shop.store.purchase(kCrystals, "paid");
    shop.store.purchase("unknown", "not sold");
    shop.billing.answerPurchasesWith(BillingService::Outcome::Cancelled);
    shop.store.purchase(kGold, "cancelled");
    shop.billing.answerPurchasesWith(BillingService::Outcome::Failed);
    shop.store.purchase(kGold, "");
    shop.billing.answerPurchasesWith(BillingService::Outcome::Paid);
    shop.billing.setAvailable(false);
    shop.store.purchase(kGold, "down");
    shop.store.fetchProducts();
    shop.settle();

    // The paid one waits for the store's receipt to reach the disk.
    EXPECT_THAT(shop.completions,
                UnorderedElementsAre(Completion{kCrystals, "paid", true},
                                     Completion{"unknown", "not sold", false},
                                     Completion{kGold, "cancelled", false}, Completion{kGold, "", false},
                                     Completion{kGold, "down", false}));
    EXPECT_THAT(shop.priceAnswers, SizeIs(1));
}

TEST(Store, ReportsAPaidPurchaseThatNeverArrivedExactlyOnce) {
    phase([] {
        Shop shop;
        shop.shell().answers().hold();
        shop.store.purchase(kGold, "late");
        shop.store.fetchPurchases();
        shop.shell().answers().release();
        shop.settle();
        EXPECT_THAT(shop.completions, SizeIs(1));
        EXPECT_THAT(shop.store.getUnfinishedPurchases(), IsEmpty());

        shop.shell().answers().hold();
        shop.store.purchase(kCrystals, "the game ends first");
        shop.billing.answerPurchasesWith(BillingService::Outcome::Interrupted);
        shop.store.purchase(kGold, "interrupted");
        shop.store.purchase(kCrystals, "interrupted");
        // The store's records outlast the game, as a real store's do.
        shop.landWrites();
    });
    phase([] {
        Shop shop;
        shop.store.fetchPurchases();
        shop.store.fetchPurchases();
        shop.settle();
        EXPECT_THAT(shop.store.getUnfinishedPurchases(), ElementsAre(kCrystals, kGold, kCrystals));
        // Each with the payload that tells it from another payment of the same product.
        using Payment = IAPStore::UnfinishedPurchase;
        EXPECT_THAT(shop.store.getUnfinishedPayments(),
                    ElementsAre(Payment{kCrystals, "the game ends first"}, Payment{kGold, "interrupted"},
                                Payment{kCrystals, "interrupted"}));
        EXPECT_EQ(shop.unfinishedAnnounced, 3);
        EXPECT_THAT(shop.completions, IsEmpty());

        shop.store.remUnfinishedPurchase(kCrystals);
        EXPECT_THAT(shop.store.getUnfinishedPurchases(), ElementsAre(kGold));
    });
    phase([] {
        Shop shop;
        shop.store.fetchPurchases();
        shop.settle();
        EXPECT_EQ(shop.unfinishedAnnounced, 0);
    });
}

} // namespace
} // namespace test
