#include "app/EngineHelper.h"
#include "backend/BackendDelegate.h"
#include "com/iap/IAPStore.h"
#include "desktop/shell/BillingService.h"
#include "state/player/UserProfile.h"
#include "tests/shop/Shopping.h"
#include "tests/support/DiskFaults.h"
#include "tests/support/Phases.h"
#include "tests/support/PowerCut.h"
#include "tests/support/TempFolder.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"
#include "windows/shop/TZWindowBuy.h"
#include "windows/shop/TZWindowBuyItem.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace test {
namespace {

// In seconds of game time: more than any wait needs.
constexpr double kWholeDay = 24 * 3600;

// From the moment it is armed, the flush that it picks never ends, and nothing is written after it: what the
// disk holds stays as it is when the game is killed. The file whose flush never ends is there after the kill,
// as after a real one, but nothing that the writer held after it; unless the kill is a power cut, which takes
// what was not flushed.
class FreezingDisk {
public:
    // Picks a flush by the path of the file or folder, and by how many flushes of it came before, since
    // arming.
    using Picks = std::function<bool(const std::string& path, int earlier)>;

    explicit FreezingDisk(Picks picks) {
        FileWriter::setFlush([this, picks = std::move(picks)](const std::string& path) {
            if (!armed) {
                return FileHelper::flushToDisk(path);
            }
            if (picks(path, countFlush(path))) {
                hang();
            }
            return powerCut ? powerCut->flush(path) : FileHelper::flushToDisk(path);
        });
    }

    // With records, what the game and the store write from now on lasts only once it is flushed.
    void arm(const std::filesystem::path& records = {}) {
        if (!records.empty()) {
            FileWriter::getInstance()->finish();
            powerCut.emplace(
                std::vector<std::filesystem::path>{dataFolder() / "tz-data", dataFolder() / "shell"},
                records);
        }
        armed = true;
    }
    bool stuck() const { return hung; }

private:
    int countFlush(const std::string& path) {
        const std::lock_guard lock{guard};
        return flushes[path]++;
    }

    [[noreturn]] void hang() {
        hung = true;
        test::hangForGood();
    }

    // Set before arming.
    std::optional<PowerCutDisk> powerCut;
    std::atomic<bool> armed = false;
    std::atomic<bool> hung = false;
    std::mutex guard;
    std::map<std::string, int> flushes;
};

bool orderedFromTheBackend(Shopping&, bool ordered) {
    return ordered;
}

struct KillMoment {
    FreezingDisk::Picks picks;
    bool backendReachable = true;
    // When the kill may come, besides the writer having stopped; whether the backend has seen the order.
    std::function<bool(Shopping& game, bool ordered)> due = orderedFromTheBackend;
    // What the game heard of the purchase before the kill.
    std::function<void(bool purchased)> expectHeard = [](bool) {};
    // Whether the backend may have carried out the order by the kill.
    bool orderMayReachTheBackend = true;
    // Whether the kill also takes what the game and the store wrote and did not flush.
    bool powerCut = false;
};

// Buys the largest crystal pack in the store, kills the game at that moment and starts it again.
void buyAndKill(const KillMoment& moment) {
    const TempFolder records;
    phase([&] {
        FreezingDisk disk{moment.picks};
        Shopping game{{.crystals = kCrystalsBefore, .fields = {{"paidUser", "1"}}}};
        bool ordered = false;
        vyr::BackendDelegate::purchaseValidate.connect(
            [&](const vyr::PurchaseOrder&, vyr::PurchaseOrder::Status&) { ordered = true; });
        bool purchased = false;
        IAPStore::nsPurchaseCompleted.connect(
            [&](const std::string&, const std::string&, bool success) { purchased = purchased || success; });
        game.open(TZWindowBuy::create());
        const auto packs = game.findAll<TZWindowBuyItem>();
        TZWindowBuyItem* pack = *std::ranges::find(packs, "crystals600", &TZWindowBuyItem::getProductId);
        if (!moment.backendReachable) {
            game.backend().stop();
        }
        disk.arm(moment.powerCut ? records.path() : std::filesystem::path{});
        game.tap(pack);
        game.waitUntil([&] { return disk.stuck() && moment.due(game, ordered); });
        // Whatever the game sent by then has reached the backend.
        game.waitForBackend();
        moment.expectHeard(purchased);
        if (!moment.orderMayReachTheBackend) {
            EXPECT_EQ(game.backend().books().number(currentAccount(), server::field::kCrystals),
                      kCrystalsBefore);
        }
        kill();
    });
    if (moment.powerCut) {
        PowerCutDisk::cut(records.path());
    }
}

void expectCreditedOnce() {
    expectCredited(1);
}

TEST(StoreKill, AnOrderThatTheDeviceMayForgetNeverReachesTheBackend) {
    // The power goes once the store's file with the receipt is on the disk, as the game's order is written:
    // the order is lost, and the receipt brings the purchase back.
    buyAndKill({.picks = [](const std::string& path,
                            int earlier) { return path.ends_with("_orders.bin") && earlier == 0; },
                .orderMayReachTheBackend = false,
                .powerCut = true});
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

bool creditedOnTheBackend(Shopping& game, bool) {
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

// True once every answer that the store gave so far has been handled by the game.
std::function<bool(Shopping& game, bool ordered)> storeAnswersHeard() {
    auto asked = std::make_shared<bool>(false);
    auto heard = std::make_shared<std::atomic<bool>>(false);
    return [asked, heard](Shopping& game, bool) {
        if (!std::exchange(*asked, true)) {
            // A purchase's answer takes two turns of the game's queue.
            game.shell().answers().post(
                [heard] { EngineHelper::push([heard] { EngineHelper::push([heard] { *heard = true; }); }); });
        }
        return heard->load();
    };
}

TEST(StoreKill, TheStoreTellsOfAPaymentOnlyOnceItsReceiptIsOnTheDisk) {
    // The kill comes as the store's file with the receipt is being written: in the store's eyes the purchase
    // was never paid, so the game must not have heard that it was, and nothing is credited.
    buyAndKill({.picks = [](const std::string& path,
                            int earlier) { return path.ends_with("purchases.json.new") && earlier == 0; },
                .due = storeAnswersHeard(),
                .expectHeard = [](bool purchased) { EXPECT_FALSE(purchased); }});
    expectCredited(0);
}

TEST(StoreKill, AReceiptOnTheDiskThatTheGameWasNotToldOfIsCreditedAfterARestart) {
    // The kill comes once the store's file with the receipt is in place, as its folder is flushed.
    buyAndKill({.picks = [](const std::string& path,
                            int earlier) { return path.ends_with("/shell/") && earlier == 0; },
                .due = storeAnswersHeard(),
                .expectHeard = [](bool purchased) { EXPECT_FALSE(purchased); }});
    expectCreditedOnce();
}

// Holds each flush that the rule of the moment picks until the test lets it go; a flush that is never let go
// stops the writer for good. Its end lets every flush go.
class HoldingDisk {
public:
    HoldingDisk() {
        FileWriter::setFlush([state = state](const std::string& path) {
            std::unique_lock lock{state->guard};
            if (state->rule && state->rule(path, state->flushes[path]++)) {
                ++state->held;
                const int since = state->releases;
                state->changed.wait(lock, [&] { return state->releases > since || state->over; });
            }
            lock.unlock();
            return FileHelper::flushToDisk(path);
        });
    }
    ~HoldingDisk() {
        {
            const std::lock_guard lock{state->guard};
            state->over = true;
        }
        state->changed.notify_all();
        FileWriter::setFlush({});
    }
    HoldingDisk(const HoldingDisk&) = delete;
    HoldingDisk& operator=(const HoldingDisk&) = delete;

    // From now on, by the path and by how many flushes of it came before.
    void hold(FreezingDisk::Picks picks) {
        const std::lock_guard lock{state->guard};
        state->rule = std::move(picks);
    }
    // Lets go what is held, and holds by the new rule from now on.
    void release(FreezingDisk::Picks next = {}) {
        {
            const std::lock_guard lock{state->guard};
            ++state->releases;
            state->held = 0;
            state->rule = std::move(next);
        }
        state->changed.notify_all();
    }
    bool holding() const {
        const std::lock_guard lock{state->guard};
        return state->held > 0;
    }

private:
    struct State {
        std::mutex guard;
        std::condition_variable changed;
        FreezingDisk::Picks rule;
        std::map<std::string, int> flushes;
        // Since the last release.
        int held = 0;
        int releases = 0;
        bool over = false;
    };
    const std::shared_ptr<State> state = std::make_shared<State>();
};

FreezingDisk::Picks nth(std::string_view ending, int earlier) {
    return [ending, earlier](const std::string& path, int before) {
        return path.ends_with(ending) && before == earlier;
    };
}

std::size_t countHeld(const std::string& path, const char* member = nullptr) {
    const auto version = FileWriter::getInstance()->held(path);
    if (!version || !*version) {
        return 0;
    }
    const nlohmann::json content = nlohmann::json::parse(**version);
    return (member ? content.at(member) : content).size();
}

// Two taps in a row: the game's second order is handed over while its first is being written, and so takes
// its turn after the store's file, which the store hands over again as it drops the second receipt. The store
// must not drop it before the order is on the disk.
TEST(StoreKill, TheSecondOfTwoQuickPurchasesKeepsItsReceiptUntilItsOrderIsOnTheDisk) {
    phase([&] {
        Shopping game{{.crystals = kCrystalsBefore, .fields = {{"paidUser", "1"}}}};
        const std::string receipts =
            std::filesystem::absolute(game.shell().context().dataFolder / "purchases.json").string();
        game.open(TZWindowBuy::create());
        const auto packs = game.findAll<TZWindowBuyItem>();
        TZWindowBuyItem* pack = *std::ranges::find(packs, "crystals600", &TZWindowBuyItem::getProductId);
        HoldingDisk disk;
        disk.hold(nth("purchases.json.new", 0));
        game.tap(pack);
        game.tap(pack);
        game.waitUntil([&] { return disk.holding() && countHeld(receipts, "undelivered") == 2; });
        // The game orders the first purchase while the store writes its second receipt.
        disk.release(nth("purchases.json.new", 1));
        game.waitUntil([&] { return disk.holding() && countHeld(ordersFile()) == 1; });
        // The writer turns to the first order, and then the game hears of the second payment, with no frame
        // between.
        disk.release(nth("_orders.bin", 0));
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes{1};
        while (!disk.holding() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
        ASSERT_TRUE(disk.holding());
        const auto heard = storeAnswersHeard();
        game.waitUntil([&] { return countHeld(ordersFile()) == 2 && heard(game, false); });
        disk.release(nth("_orders.bin", 1));
        game.waitUntil([&] { return disk.holding(); });

        const auto onDisk = nlohmann::json::parse(FileHelper::getFileContent(receipts));
        // The first may still be there, as its order is, but not the second without its order.
        EXPECT_FALSE(onDisk.at("undelivered").empty())
            << "the second receipt, whose order is not on the disk";
        kill();
    });
}

// The disk refuses one file of the purchase until it heals: nothing is credited meanwhile, and the writer's
// retry brings the purchase through once, without another save.
void buyOnARefusingDisk(const std::function<std::filesystem::path(Shopping& game)>& refusedFile) {
    phase([&] {
        Shopping game{{.crystals = kCrystalsBefore, .fields = {{"paidUser", "1"}}}};
        const std::string refused = std::filesystem::absolute(refusedFile(game)).string();
        RefusingDisk disk{FileHelper::getFileName(refused)};
        game.open(TZWindowBuy::create());
        const auto packs = game.findAll<TZWindowBuyItem>();
        game.tap(*std::ranges::find(packs, "crystals600", &TZWindowBuyItem::getProductId));
        const auto heard = storeAnswersHeard();
        game.waitUntil([&] { return FileWriter::getInstance()->hasFailed(refused) && heard(game, false); });
        // Whatever the writer could write is on the disk, and the game has sent what waited for it.
        FileWriter::getInstance()->finish();
        game.step(2);
        game.waitForBackend();
        EXPECT_EQ(game.backend().books().number(currentAccount(), server::field::kCrystals), kCrystalsBefore);

        disk.heal();
        // The writer tries again by the clock of the world, which frames do not move, and a loaded machine
        // may take its time: the wait gives it far more than the writer's longest delay, which a pass never
        // spends.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes{1};
        const auto credited = [&] { return creditedOnTheBackend(game, true); };
        game.waitUntil([&] { return credited() || std::chrono::steady_clock::now() > giveUp; }, kWholeDay);
        ASSERT_TRUE(credited());
        game.waitUntil([] { return FileWriter::getInstance()->finish(); });
        game.waitForBackend();
        game.expectBalance({5000, kCrystalsBefore + kCrystalsBought});
    });
}

TEST(StoreDisk, APurchaseWhoseReceiptTheDiskRefusedIsToldOfOnceItHolds) {
    buyOnARefusingDisk([](Shopping& game) { return game.shell().context().dataFolder / "purchases.json"; });
}

TEST(StoreDisk, AnOrderThatTheDiskRefusedGoesOutOnceItHolds) {
    buyOnARefusingDisk([](Shopping&) { return ordersFile(); });
}

// While the game cannot make its order lasting, the store keeps the receipt, and tells of it again at the
// next start, however the run ends.
TEST(StoreDisk, APurchaseWhoseOrderTheDiskRefusesIsCreditedAtTheNextStart) {
    for (const bool killed : {false, true}) {
        phase([&] {
            Shopping game{{.crystals = kCrystalsBefore, .fields = {{"paidUser", "1"}}}};
            RefusingDisk disk{FileHelper::getFileName(ordersFile())};
            game.open(TZWindowBuy::create());
            const auto packs = game.findAll<TZWindowBuyItem>();
            game.tap(*std::ranges::find(packs, "crystals600", &TZWindowBuyItem::getProductId));
            const auto heard = storeAnswersHeard();
            game.waitUntil(
                [&] { return FileWriter::getInstance()->hasFailed(ordersFile()) && heard(game, false); });
            // Whatever the writer could write is on the disk.
            FileWriter::getInstance()->finish();
            if (killed) {
                kill();
            }
        });
        expectCreditedOnce();
        std::filesystem::remove_all(dataFolder());
        std::filesystem::create_directory(dataFolder());
    }
}

} // namespace
} // namespace test
