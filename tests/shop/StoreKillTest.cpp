#include "backend/BackendDelegate.h"
#include "com/iap/IAPStore.h"
#include "desktop/shell/BillingService.h"
#include "desktop/shell/JsonFile.h"
#include "state/player/UserProfile.h"
#include "tests/shop/Shopping.h"
#include "tests/support/Phases.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"
#include "windows/shop/TZWindowBuy.h"
#include "windows/shop/TZWindowBuyItem.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>

namespace test {
namespace {

constexpr int kCrystalsBefore = 22;
constexpr int kCrystalsBought = 600;

bool ofTheStore(const std::string& path) {
    return path.find("purchases.json") != std::string::npos;
}

// From the moment it is armed, the flushes that it picks never end, and nothing is written after them: what
// the disk holds stays as it is when the game is killed. A file whose flush never ends is there after the
// kill, as after a real one, but nothing that the writer held after it.
class FreezingDisk {
public:
    // Picks a flush by its path and by how many flushes of the store's file came before, since arming.
    using Picks = std::function<bool(const std::string& path, int storeFlushes)>;

    explicit FreezingDisk(Picks picks) {
        FileWriter::setFlush([this, picks = std::move(picks)](const std::string& path) {
            const int earlier = ofTheStore(path) ? storeFlushes++ : storeFlushes.load();
            if (armed && picks(path, earlier)) {
                hang();
            }
            return FileHelper::flushToDisk(path);
        });
    }

    void arm() { armed = true; }
    bool stuck() const { return hung; }

private:
    [[noreturn]] void hang() {
        hung = true;
        std::mutex never;
        std::condition_variable unblocked;
        std::unique_lock lock{never};
        for (;;) {
            unblocked.wait(lock);
        }
    }

    std::atomic<bool> armed = false;
    std::atomic<bool> hung = false;
    std::atomic<int> storeFlushes = 0;
};

struct KillMoment {
    FreezingDisk::Picks picks;
    bool backendReachable = true;
    // When the kill may come, besides the writer having stopped.
    std::function<bool(Shopping& game)> due = [](Shopping&) { return true; };
};

// Buys the largest crystal pack in the store, kills the game at that moment and starts it again.
void buyAndKill(const KillMoment& moment) {
    phase([&] {
        FreezingDisk disk{moment.picks};
        Shopping game{{.crystals = kCrystalsBefore, .fields = {{"paidUser", "1"}}}};
        bool ordered = false;
        vyr::BackendDelegate::purchaseValidate.connect(
            [&](const vyr::PurchaseOrder&, vyr::PurchaseOrder::Status&) { ordered = true; });
        game.open(TZWindowBuy::create());
        const auto packs = game.findAll<TZWindowBuyItem>();
        TZWindowBuyItem* pack = *std::ranges::find(packs, "crystals600", &TZWindowBuyItem::getProductId);
        if (!moment.backendReachable) {
            game.backend().stop();
        }
        disk.arm();
        game.tap(pack);
        game.waitUntil([&] { return ordered && disk.stuck() && moment.due(game); });
        std::fflush(stdout);
        std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
}

// After the restart, once the store has told of what it still holds and the backend has answered.
void expectCreditedOnce() {
    phase([] {
        Shopping game{{}};
        const std::filesystem::path receipts = game.shell().context().dataFolder / "purchases.json";
        game.waitUntil([&] {
            return desktop::readJsonMember<nlohmann::json>(receipts, "undelivered").empty() &&
                   IAPStore::getInstance()->getUnfinishedPurchases().empty();
        });
        game.waitForBackend();
        game.expectBalance({5000, kCrystalsBefore + kCrystalsBought});
    });
}

TEST(StoreKill, AReceiptGoneFromTheStoreBeforeTheOrderReachedTheBackendIsNotLost) {
    // The kill comes once the store's file without the receipt is in place: the flushes since arming were
    // those of the receipt, of its folder, of the removal, and now of the folder again.
    buyAndKill({.picks =
                    [](const std::string& path, int storeFlushes) {
                        return !ofTheStore(path) && path.ends_with("/shell/") && storeFlushes >= 2;
                    },
                .backendReachable = false});
    expectCreditedOnce();
}

TEST(StoreKill, AfterTheBackendCreditedTheOrderItsPaymentIsNotCreditedAgain) {
    const auto credited = [](Shopping& game) {
        return game.backend().books().number(currentAccount(), server::field::kCrystals) ==
               kCrystalsBefore + kCrystalsBought;
    };
    // The kill comes as the store's file without the receipt is being written.
    buyAndKill({.picks = [](const std::string& path,
                            int storeFlushes) { return ofTheStore(path) && storeFlushes >= 1; },
                .due = credited});
    expectCreditedOnce();
}

} // namespace
} // namespace test
