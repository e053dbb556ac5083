#include "backend/BackendDelegate.h"
#include "com/iap/IAPStore.h"
#include "com/iap/IAPStoreAndroid.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "tests/shop/Shopping.h"
#include "tests/support/Phases.h"
#include "utils/FileWriter.h"

#include <algorithm>
#include <fstream>

namespace test {
namespace {

constexpr char kPack[] = "crystals600";
// The pack under an id that the device's catalogue gives it and the backend's lacks.
constexpr char kUnknownPack[] = "crystals600_withdrawn";
constexpr char kUnfinishedKey[] = "unfinished_purchase";

// What the device's catalogue holds of the pack.
enum class Pack { Missing, UnknownToTheBackend, Back };

// The device sees the pack as `pack` says, from now on.
class Catalogue {
public:
    Catalogue() {
        vyr::BackendDelegate::getProduct.emit(kPack, renamed);
        renamed.id = kUnknownPack;
        vyr::BackendDelegate::getProducts.connect([this](std::vector<vyr::Product>& products) {
            for (vyr::Product& product : products) {
                if (product.id == kPack && pack == Pack::UnknownToTheBackend) {
                    product.id = kUnknownPack;
                }
            }
            std::erase_if(products, [this](const vyr::Product& product) {
                return product.id == kPack && pack == Pack::Missing;
            });
        });
        vyr::BackendDelegate::getProduct.connect([this](const std::string& id, vyr::Product& product) {
            if (id == kPack && pack != Pack::Back) {
                product = {};
            } else if (id == kUnknownPack && pack == Pack::UnknownToTheBackend) {
                product = renamed;
            }
        });
    }

    Pack pack = Pack::Back;

private:
    vyr::Product renamed;
};

// What the buyers heard, by key, last.
class Answers {
public:
    Answers() {
        UserShop::nsPurchaseCompleted.connect(
            [this](const std::string& key, const PurchaseStatus& status) { heard[key] = status; });
    }
    std::optional<PurchaseStatus> take(const std::string& key) {
        const auto answer = heard.extract(key);
        return answer ? std::optional{answer.mapped()} : std::nullopt;
    }
    std::map<std::string, PurchaseStatus> heard;
};

struct Paid {
    // The catalogue as the store takes the payment.
    Pack atPayment;
};

class StoreVerdicts : public testing::TestWithParam<Paid> {};

// A payment that the backend declines stays a payment that is owed: it is never reported as credited while it
// is not, and once the backend's catalogue has the product again it is credited, once.
TEST_P(StoreVerdicts, APaymentWhoseOrderTheBackendDeclinedIsCreditedOnceTheProductIsBack) {
    Shopping game{{.crystals = kCrystalsBefore}};
    Catalogue catalogue;
    Answers answers;
    std::string payload;
    IAPStore::nsPurchaseCompleted.connect(
        [&](const std::string&, const std::string& paid, bool) { payload = paid; });
    const std::string storeId = UserShop::getInstance()->getProduct(kPack).getStoreId();
    const std::string asked = GetParam().atPayment == Pack::Missing ? kPack : kUnknownPack;
    if (GetParam().atPayment == Pack::UnknownToTheBackend) {
        catalogue.pack = Pack::UnknownToTheBackend;
    }
    UserShop::getInstance()->purchaseInStore(asked, {}, "mine");
    catalogue.pack = GetParam().atPayment;
    game.waitUntil([&] { return answers.heard.contains("mine"); });
    EXPECT_EQ(answers.take("mine"), PurchaseStatus::Failed);
    ASSERT_FALSE(payload.empty());

    // The store tells of the payment again, and the game passes over what it owes, while the backend still
    // lacks the product.
    catalogue.pack = Pack::UnknownToTheBackend;
    for (int report = 0; report < 2; ++report) {
        IAPStore::getInstance()->addUnfinishedPurchase(storeId, payload);
        IAPStore::nsUpdatePurchase.emit(true);
        game.waitUntil([&] { return answers.heard.contains(kUnfinishedKey); });
        game.waitForBackend();
        EXPECT_NE(answers.take(kUnfinishedKey), PurchaseStatus::Success) << "report " << report;
    }
    game.expectBalance({5000, kCrystalsBefore});

    catalogue.pack = Pack::Back;
    UserShop::getInstance()->storeFetchPurchases();
    game.waitUntil([&] { return answers.heard.contains(kUnfinishedKey); });
    EXPECT_EQ(answers.take(kUnfinishedKey), PurchaseStatus::Success);
    game.waitForBackend();
    game.expectBalance({5000, kCrystalsBefore + kCrystalsBought});

    // Nothing is owed any more, whatever the store reports.
    IAPStore::getInstance()->addUnfinishedPurchase(storeId, payload);
    IAPStore::nsUpdatePurchase.emit(true);
    UserShop::getInstance()->storeFetchPurchases();
    game.waitUntil([&] { return IAPStore::getInstance()->getUnfinishedPurchases().empty(); });
    game.waitForBackend();
    game.step(2);
    game.expectBalance({5000, kCrystalsBefore + kCrystalsBought});
}

INSTANTIATE_TEST_SUITE_P(Catalogue, StoreVerdicts,
                         testing::Values(Paid{Pack::UnknownToTheBackend}, Paid{Pack::Missing}),
                         [](const testing::TestParamInfo<Paid>& info) {
                             return info.param.atPayment == Pack::Missing ? "MissingOnTheDevice"
                                                                          : "UnknownToTheBackend";
                         });

// The store still holds these receipts as the game starts, as pairs of store id and payload.
void plantReceipts(Shopping& game, const std::vector<std::pair<std::string, std::string>>& receipts) {
    std::ofstream{game.shell().context().dataFolder / "purchases.json"}
        << nlohmann::json{{"undelivered", receipts}}.dump();
}

std::string storeIdOfThePack() {
    return UserShop::getInstance()->getProduct(kPack).getStoreId();
}

// A receipt of the version before payments had ids, whose order the backend declines. The game keeps the
// payment, and the kill comes before the store has let go of its receipt.
TEST(StoreVerdictsAfterARestart, AReceiptWithoutAnIdThatWasDeclinedAndKeptIsCreditedOnce) {
    phase([] {
        Shopping game{{.crystals = kCrystalsBefore}};
        const std::string storeId = storeIdOfThePack();
        Catalogue catalogue;
        catalogue.pack = Pack::UnknownToTheBackend;
        Answers answers;
        plantReceipts(game, {{storeId, "legacy"}});
        IAPStoreAndroid::getInstance()->native_onPurchase(storeId, "legacy",
                                                          IAPStoreAndroid::PurchaseStatus::Pending);
        game.waitUntil([&] { return answers.heard.contains(kUnfinishedKey); });
        EXPECT_EQ(answers.take(kUnfinishedKey), PurchaseStatus::Failed);
        game.waitForBackend();
        FileWriter::getInstance()->finish();
        kill();
    });
    expectCredited(1);
}

// A store may report a pending payment more than once; one made before payments had ids has nothing but its
// payload to tell it by, and is one payment for as long as its order is under way.
TEST(StoreVerdictsAfterARestart, AReceiptWithoutAnIdReportedTwiceBeforeItsOrderIsAnsweredIsCreditedOnce) {
    Shopping game{{.crystals = kCrystalsBefore}};
    Answers answers;
    for (int report = 0; report < 2; ++report) {
        IAPStore::getInstance()->addUnfinishedPurchase(storeIdOfThePack(), "legacy");
    }
    IAPStore::nsUpdatePurchase.emit(true);
    IAPStore::getInstance()->addUnfinishedPurchase(storeIdOfThePack(), "legacy");
    IAPStore::nsUpdatePurchase.emit(true);
    game.waitUntil([&] { return answers.heard.contains(kUnfinishedKey); });
    game.waitForBackend();
    game.expectBalance({5000, kCrystalsBefore + kCrystalsBought});
}

} // namespace
} // namespace test
