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
#include <map>
#include <mutex>

namespace test {
namespace {

constexpr int kCrystalsBefore = 22;
constexpr int kCrystalsBought = 600;

// From the moment it is armed, the flush that it picks never ends, and nothing is written after it: what the
// disk holds stays as it is when the game is killed. The file whose flush never ends is there after the kill,
// as after a real one, but nothing that the writer held after it.
class FreezingDisk {
public:
    // Picks a flush by the path of the file or folder, and by how many flushes of it came before, since
    // arming.
    using Picks = std::function<bool(const std::string& path, int earlier)>;

    explicit FreezingDisk(Picks picks) {
        FileWriter::setFlush([this, picks = std::move(picks)](const std::string& path) {
            if (armed && picks(path, countFlush(path))) {
                hang();
            }
            return FileHelper::flushToDisk(path);
        });
    }

    void arm() { armed = true; }
    bool stuck() const { return hung; }

private:
    int countFlush(const std::string& path) {
        const std::lock_guard lock{guard};
        return flushes[path]++;
    }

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
    std::mutex guard;
    std::map<std::string, int> flushes;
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
        // Whatever the game sent by then has reached the backend.
        game.waitForBackend();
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

TEST(StoreKill, AnOrderThatTheDeviceMayForgetNeverReachesTheBackend) {
    // The kill comes once the store's file with the receipt is in place, before the game's order is written.
    buyAndKill({.picks = [](const std::string& path, int earlier) {
        return path.ends_with("/shell/") && earlier == 0;
    }});
    expectCreditedOnce();
}

TEST(StoreKill, AReceiptGoneFromTheStoreBeforeTheOrderReachedTheBackendIsNotLost) {
    // The kill comes once the store's file without the receipt is in place, as its folder is flushed after
    // the file with the receipt and the file without it.
    buyAndKill({.picks = [](const std::string& path,
                            int earlier) { return path.ends_with("/shell/") && earlier >= 1; },
                .backendReachable = false});
    expectCreditedOnce();
}

bool creditedOnTheBackend(Shopping& game) {
    return game.backend().books().number(currentAccount(), server::field::kCrystals) ==
           kCrystalsBefore + kCrystalsBought;
}

TEST(StoreKill, AfterTheBackendCreditedTheOrderItsPaymentIsNotCreditedAgain) {
    // The kill comes as the store's file without the receipt is being written.
    buyAndKill({.picks = [](const std::string& path,
                            int earlier) { return path.ends_with("purchases.json.new") && earlier >= 1; },
                .due = creditedOnTheBackend});
    expectCreditedOnce();
}

TEST(StoreKill, AnOrderThatGoesOutAgainAfterARestartIsNotCreditedAgain) {
    // The kill comes as the device takes what the order gave, before the game has let go of the order.
    buyAndKill({.picks = [](const std::string& path, int) { return path.ends_with("_purchases.bin"); },
                .due = creditedOnTheBackend});
    expectCreditedOnce();
}

} // namespace
} // namespace test
