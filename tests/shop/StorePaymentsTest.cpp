#include "backend/BackendDelegate.h"
#include "backend/records/Provider.h"
#include "backend/stores/OrderBook.h"
#include "com/iap/IAPStore.h"
#include "com/iap/IAPStoreAndroid.h"
#include "desktop/shell/BillingService.h"
#include "desktop/shell/JsonFile.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "tests/shop/Shopping.h"
#include "tests/support/Phases.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>

namespace test {
namespace {

constexpr char kPack[] = "crystals600";

using StoredReceipt = std::pair<std::string, std::string>;

std::filesystem::path receiptsFile(Shopping& game) {
    return game.shell().context().dataFolder / "purchases.json";
}

// Read past the writer, which may hold a newer version, and which a flush of its own must not wait for.
std::vector<StoredReceipt> receiptsOnDisk(const std::filesystem::path& file) {
    std::ifstream stream{file};
    const nlohmann::json content = nlohmann::json::parse(stream, nullptr, false);
    return content.is_object() ? content.value("undelivered", std::vector<StoredReceipt>{})
                               : std::vector<StoredReceipt>{};
}

// From the moment that it picks a flush, that flush never ends and nothing is written after it, so that a
// kill finds the disk as it was then. A picked flush may instead wait until the test opens the gate.
class StoppingDisk {
public:
    using Picks = std::function<bool(const std::string& path)>;

    explicit StoppingDisk(
        Picks stops, Picks waits = [](const std::string&) { return false; }) {
        FileWriter::setFlush(
            [this, stops = std::move(stops), waits = std::move(waits)](const std::string& path) {
                if (waits(path)) {
                    wait(path);
                }
                if (stops(path)) {
                    stopped = true;
                    wait({});
                }
                return FileHelper::flushToDisk(path);
            });
    }

    ~StoppingDisk() {
        open();
        FileWriter::setFlush({});
    }
    StoppingDisk(const StoppingDisk&) = delete;
    StoppingDisk& operator=(const StoppingDisk&) = delete;

    bool stuck() const { return stopped; }
    bool waiting() const { return waited; }
    void open() {
        {
            const std::lock_guard lock{guard};
            gateOpen = true;
        }
        changed.notify_all();
    }

private:
    // An empty path waits for ever.
    void wait(const std::string& path) {
        waited = waited || !path.empty();
        std::unique_lock lock{guard};
        changed.wait(lock, [&] { return !path.empty() && gateOpen; });
    }

    std::atomic<bool> stopped = false;
    std::atomic<bool> waited = false;
    std::mutex guard;
    std::condition_variable changed;
    bool gateOpen = false;
};

int creditedOnTheBackend(Shopping& game) {
    return static_cast<int>(game.backend().books().number(currentAccount(), server::field::kCrystals));
}

// Counts the orders that the game has made since.
class OrderCount {
public:
    OrderCount() {
        vyr::BackendDelegate::purchaseValidate.connect(
            [this](const vyr::PurchaseOrder&, vyr::PurchaseOrder::Status&) { ++count; });
    }
    int count = 0;
};

const Player kBuyer{.crystals = kCrystalsBefore};

bool isDeviceTakingWhatWasBought(const std::string& path) {
    return path.ends_with("_purchases.bin");
}

TEST(StorePayments, AnOrderLeftOverClaimsOnlyItsOwnPaymentNotAnEarlierOneOfTheSamePack) {
    phase([] {
        Shopping game{kBuyer};
        StoppingDisk disk{isDeviceTakingWhatWasBought};
        // The store takes the first payment, but its answer never comes.
        game.storeAnswers(Outcome::Interrupted);
        UserShop::getInstance()->purchaseInStore(kPack, {}, "first");
        game.waitUntil([&] { return receiptsOnDisk(receiptsFile(game)).size() == 1; });
        game.storeAnswers(Outcome::Paid);
        UserShop::getInstance()->purchaseInStore(kPack, {}, "second");
        game.waitUntil([&] { return disk.stuck() && creditedOnTheBackend(game) > kCrystalsBefore; });
        game.waitForBackend();
        kill();
    });
    expectCredited(2);
}

TEST(StorePayments, OfTwoPaymentsOfOnePackTheOrderOnTheDiskClaimsNotTheOtherReceipt) {
    phase([] {
        const auto onlySecondHeld = [](const std::string& path) {
            if (!path.ends_with("/shell/")) {
                return false;
            }
            const auto held = receiptsOnDisk(std::filesystem::path{path} / "purchases.json");
            return held.size() == 1 && held.front().second.starts_with("second");
        };
        // The first order is on its way to the disk when the second payment is made, and the store's drop of
        // the first receipt is the last write that lands.
        Shopping game{kBuyer};
        StoppingDisk disk{onlySecondHeld,
                          [](const std::string& path) { return path.ends_with("_orders.bin"); }};
        const OrderCount orders;
        UserShop::getInstance()->purchaseInStore(kPack, {}, "first");
        game.waitUntil([&] { return orders.count == 1 && disk.waiting(); });
        UserShop::getInstance()->purchaseInStore(kPack, {}, "second");
        game.step(2);
        disk.open();
        game.waitUntil([&] { return disk.stuck() && creditedOnTheBackend(game) > kCrystalsBefore; });
        game.waitForBackend();
        kill();
    });
    expectCredited(2);
}

// The first run ends as the order is written, before the store has let go of its receipt; the second ends
// as it has forgotten the order, which went out again, while the store still holds the receipt.
TEST(StorePayments, AKillAsTheRestartForgetsAResentOrderLeavesItCreditedOnce) {
    phase([] {
        Shopping game{kBuyer};
        StoppingDisk disk{[](const std::string& path) { return path.ends_with("_orders.bin"); }};
        UserShop::getInstance()->purchaseInStore(kPack, {}, "mine");
        game.waitUntil([&] { return disk.stuck(); });
        kill();
    });
    phase([] {
        // The store's report of its receipt comes only after the kill.
        Driver game{{.boot = Boot::BlankScene,
                     .beforeLaunch = [](Driver& driver) { driver.shell().answers().hold(); }}};
        const std::string orders = ordersFile();
        // What is left of it is that it was answered.
        game.waitUntil([&] {
            return !FileWriter::getInstance()->held(orders) &&
                   vyr::OrderBook::open(UserProfile::getInstance()->getUserId())->getLeftOver().empty();
        });
        EXPECT_EQ(game.backend().books().number(currentAccount(), server::field::kCrystals),
                  kCrystalsBefore + kCrystalsBought);
        kill();
    });
    expectCredited(1);
}

// The backend has credited the order, and the store still holds the receipt, when the game is killed; then
// the game's record of the order is lost.
class StorePaymentsWithoutOrders : public testing::TestWithParam<bool> {};

TEST_P(StorePaymentsWithoutOrders, APaymentThatTheBackendCreditedIsNotCreditedAgain) {
    phase([] {
        const auto storeLetsGo = [](const std::string& path) {
            return path.ends_with("purchases.json.new") && receiptsOnDisk(path).empty();
        };
        Shopping game{kBuyer};
        StoppingDisk disk{storeLetsGo};
        const std::filesystem::path receipts = receiptsFile(game);
        UserShop::getInstance()->purchaseInStore(kPack, {}, "mine");
        game.waitUntil([&] {
            return receiptsOnDisk(receipts).size() == 1 && creditedOnTheBackend(game) > kCrystalsBefore;
        });
        game.waitForBackend();
        remember("orders", ordersFile());
        kill();
    });
    const std::string orders = *recall("orders");
    ASSERT_TRUE(std::filesystem::exists(orders));
    if (GetParam()) {
        std::filesystem::remove(orders);
    } else {
        std::filesystem::resize_file(orders, std::filesystem::file_size(orders) / 2);
    }
    expectCredited(1);
}

INSTANTIATE_TEST_SUITE_P(GoneOrDamaged, StorePaymentsWithoutOrders, testing::Bool());

TEST(StorePayments, APaymentForAProductThatTheCatalogueLacksIsCreditedAtALaterStart) {
    phase([] {
        Shopping game{kBuyer};
        bool withdrawn = false;
        vyr::BackendDelegate::getProducts.connect(
            [&](std::vector<vyr::Product>& products) { products.resize(withdrawn ? 0 : products.size()); });
        vyr::BackendDelegate::getProduct.connect([&](const std::string&, vyr::Product& product) {
            product = withdrawn ? vyr::Product{} : product;
        });
        std::optional<PurchaseStatus> answer;
        UserShop::nsPurchaseCompleted.connect([&](const std::string& key, const PurchaseStatus& status) {
            if (key == "mine") {
                answer = status;
            }
        });
        UserShop::getInstance()->purchaseInStore(kPack, {}, "mine");
        withdrawn = true;
        game.waitUntil([&] { return answer.has_value() && receiptsOnDisk(receiptsFile(game)).empty(); });
        EXPECT_EQ(answer, PurchaseStatus::Failed);
        FileWriter::getInstance()->finish();
        kill();
    });
    expectCredited(1);
}

TEST(StorePayments, AnOrderThatWaitsForItsFileAsTheUserChangesIsAnsweredAndCreditedToTheBuyer) {
    Shopping game{kBuyer};
    StoppingDisk disk{[](const std::string&) { return false; },
                      [](const std::string& path) { return path.ends_with("_orders.bin"); }};
    const std::string buyerAccount = currentAccount();
    server::Books& books = game.backend().books();
    const std::string other = books.openAccount({"fb", "4711"});
    books.setFields(other, {{server::field::kCrystals, "1"}});

    const OrderCount orders;
    std::optional<PurchaseStatus> answer;
    UserShop::nsPurchaseCompleted.connect([&](const std::string& key, const PurchaseStatus& status) {
        if (key == "mine") {
            answer = status;
        }
    });
    bool changed = false;
    vyr::BackendDelegate::nsUserChanged.connect([&] { changed = true; });
    UserShop::getInstance()->purchaseInStore(kPack, {}, "mine");
    game.waitUntil([&] { return orders.count == 1; });
    vyr::BackendDelegate::switchUser.emit("4711", vyr::Provider::FB);
    game.waitUntil([&] { return changed; });
    disk.open();
    game.waitUntil([&] { return answer.has_value(); });
    game.waitForBackend();
    EXPECT_EQ(books.number(buyerAccount, server::field::kCrystals), kCrystalsBefore + kCrystalsBought);
    EXPECT_EQ(books.number(other, server::field::kCrystals), 1);
}

// The backend cannot be reached, so the device credits the payment on trust, and the store's file refuses to
// let go of the receipt until the kill. The store reports the payment again at the next start, while the
// backend is still away: the device has it already.
TEST(StorePayments, APaymentCreditedOnTrustAndReportedAgainWhileTheBackendIsAwayIsCreditedOnce) {
    phase([] {
        Shopping game{kBuyer};
        std::atomic<bool> heard = false;
        IAPStore::nsPurchaseCompleted.connect(
            [&](const std::string&, const std::string&, bool success) { heard = heard || success; });
        // The store tells of a payment once its receipt is on the disk; what it writes after is refused.
        FileWriter::setFlush([&](const std::string& path) {
            return !(heard && path.find("purchases.json") != std::string::npos) &&
                   FileHelper::flushToDisk(path);
        });
        game.backend().stop();
        UserShop::getInstance()->purchaseInStore(kPack, {}, "mine");
        const std::string profile = FileHelper::getWritablePath() + "tz-data/" +
                                    UserProfile::getInstance()->getUserId() + "_profile.bin";
        game.waitUntil([&] {
            return UserProfile::getInstance()->getMoney() == kCrystalsBefore + kCrystalsBought &&
                   !FileWriter::getInstance()->held(profile) &&
                   !FileWriter::getInstance()->held(ordersFile()) &&
                   FileWriter::getInstance()->hasFailed(receiptsFile(game).string());
        });
        EXPECT_EQ(receiptsOnDisk(receiptsFile(game)).size(), 1);
        kill();
    });
    phase([] {
        static bool answered = false;
        Shopping game{{}, {.boot = Boot::BlankScene, .beforeLaunch = [](Driver& driver) {
                               driver.backend().stop();
                               vyr::BackendDelegate::purchaseCompleted.connect(
                                   [](std::uint64_t, const vyr::PurchaseOrder::Status&) { answered = true; });
                           }}};
        game.waitUntil([&] { return answered && receiptsOnDisk(receiptsFile(game)).empty(); });
        EXPECT_EQ(UserProfile::getInstance()->getMoney(), kCrystalsBefore + kCrystalsBought);
        FileWriter::getInstance()->finish();
        kill();
    });
    expectCredited(1);
}

// A store may report a payment once more while the game is still busy with it, here as its order waits for
// its file. The backend is away, so the order is credited on trust as soon as it goes out.
TEST(StorePayments, APaymentThatTheStoreReportsAgainWhileItsOrderWaitsIsCreditedOnceAndAnswersItsBuyer) {
    Shopping game{kBuyer};
    StoppingDisk disk{[](const std::string&) { return false; },
                      [](const std::string& path) { return path.ends_with("_orders.bin"); }};
    game.backend().stop();
    std::optional<std::pair<std::string, std::string>> paid;
    IAPStore::nsPurchaseCompleted.connect(
        [&](const std::string& storeId, const std::string& payload, bool success) {
            if (success) {
                paid = {storeId, payload};
            }
        });
    bool reportedAgain = false;
    IAPStore::nsUpdatePurchase.connect([&](bool) { reportedAgain = true; });
    std::vector<PurchaseStatus> answers;
    UserShop::nsPurchaseCompleted.connect([&](const std::string& key, const PurchaseStatus& status) {
        if (key == "mine") {
            answers.push_back(status);
        }
    });

    UserShop::getInstance()->purchaseInStore(kPack, {}, "mine");
    game.waitUntil([&] { return paid.has_value() && disk.waiting(); });
    IAPStoreAndroid::getInstance()->native_onPurchase(paid->first, paid->second,
                                                      IAPStoreAndroid::PurchaseStatus::Pending);
    game.waitUntil([&] { return reportedAgain; });
    disk.open();
    const std::string orders = ordersFile();
    // The buyer hears of the order as it is forgotten.
    game.waitUntil([&] {
        return UserProfile::getInstance()->getMoney() > kCrystalsBefore &&
               !FileWriter::getInstance()->held(orders) &&
               vyr::OrderBook::open(UserProfile::getInstance()->getUserId())->getLeftOver().empty();
    });
    EXPECT_EQ(UserProfile::getInstance()->getMoney(), kCrystalsBefore + kCrystalsBought);
    EXPECT_THAT(answers, ElementsAre(PurchaseStatus::Success));
}

} // namespace
} // namespace test
