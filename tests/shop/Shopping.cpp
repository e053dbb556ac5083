/*
 * Puts a returning player in front of the shops and checks what purchases leave behind. The
 * constructor waits until the store has a price to show, so a test can open windows at once. A
 * window opened through open() leaves its tag in result, which awaitResult then picks up. The
 * balance and booster checks compare the game's own state with the backend's books, so a purchase
 * booked on one side alone fails.
 */
#include "tests/shop/Shopping.h"

#include "backend/BackendDelegate.h"
#include "com/iap/IAPStore.h"
#include "desktop/shell/JsonFile.h"
#include "dialogs/Kit.h"
#include "dialogs/PopMessageBox.h"
#include "state/MapIds.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"
#include "state/shop/UserShop.h"
#include "tests/support/Level.h"
#include "tests/support/Phases.h"
#include "utils/FileHelper.h"
#include "windows/shop/TZWindowBuy.h"

#include <cstdio>
#include <cstdlib>

namespace test {

std::string ordersFile() {
    return FileHelper::getWritablePath() + "tz-data/" + UserProfile::getInstance()->getUserId() +
           "_orders.bin";
}

void kill() {
    // _Exit runs no destructors and need not flush stdio, so output still in the buffer could be
    // lost without this.
    std::fflush(stdout);
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void expectCredited(int times) {
    phase([times] {
        Shopping game{{}};
        const std::filesystem::path receipts = game.shell().context().dataFolder / "purchases.json";
        // Both the receipts file and the store's own list must be empty, or a pack still on its
        // way would be missed.
        game.waitUntil([&] {
            return desktop::readJsonMember<nlohmann::json>(receipts, "undelivered").empty() &&
                   IAPStore::getInstance()->getUnfinishedPurchases().empty();
        });
        game.waitForBackend();
        // With times at 1 this is 22 + 600 = 622 crystals.
        game.expectBalance({5000, kCrystalsBefore + times * kCrystalsBought});
    });
}

std::ostream& operator<<(std::ostream& out, const Balance& balance) {
    return out << balance.coins << " coins and " << balance.crystals << " crystals";
}

Shopping::Shopping(Player player, test::Setup base) : Driver(returning(std::move(player), std::move(base))) {
    waitUntil([] { return !UserShop::getInstance()->getStorePrice("crystals7", {}).empty(); });
}

int Shopping::awaitResult() {
    waitUntil([this] { return result.has_value(); });
    return *result;
}

TZWindowBuy* Shopping::awaitCurrencyShop() {
    const std::string message = kit::windowTexts("message_no_money")["text"];
    waitForText(message);
    // The message must be seen before its absence counts, as it is also absent before the shop
    // opens.
    waitUntil([&] { return !findText(message); });
    wait(0.2);
    return find<TZWindowBuy>();
}

void Shopping::storeAnswers(Outcome outcome) {
    shell().service<desktop::BillingService>().answerPurchasesWith(outcome);
}

void Shopping::readStoreMessage(bool success) {
    waitForText(kit::windowTexts("purchase_result")[success ? "success" : "fail"]);
    waitUntilGone<PopMessageBox>();
}

void Shopping::editProduct(const std::string& productId, std::function<void(vyr::Product&)> edit) {
    // The handler outlives this call, so it holds copies of the id and of the edit.
    vyr::BackendDelegate::getProduct.connect([=](const std::string& id, vyr::Product& product) {
        if (id == productId) {
            edit(product);
        }
    });
}

void Shopping::expectBalance(Balance expected, Where where) {
    const ScopedTrace trace{where.file_name(), static_cast<int>(where.line()), "balance"};
    // Gives a late or doubled credit time to show up before the balance is read.
    wait(1);
    const UserProfile* player = UserProfile::getInstance();
    const server::Books& books = backend().books();
    EXPECT_EQ((Balance{player->getCoins(), player->getMoney()}), expected);
    EXPECT_EQ((Balance{books.number(currentAccount(), server::field::kCoins),
                       books.number(currentAccount(), server::field::kCrystals)}),
              expected);
}

void Shopping::expectOwned(const std::vector<BusterType>& expected, Where where) {
    const ScopedTrace trace{where.file_name(), static_cast<int>(where.line()), "boosters"};
    wait(1);
    const auto booked = backend().books().purchases(currentAccount());
    // Goes through the whole range of boosters, so one that is owned but not expected fails too,
    // and an empty list means that none may be owned.
    for (const BusterItem& item : BusterManager::getInstance()->getItems()) {
        const bool owned = std::ranges::count(expected, item.getType()) > 0;
        EXPECT_EQ(UserShop::getInstance()->isPurchased(item.getProductId()), owned) << item.getProductId();
        EXPECT_EQ(booked.contains(item.getProductId()), owned) << item.getProductId();
    }
}

Setup withLevel(std::uint16_t levelId) {
    return {.boot = Boot::BlankScene, .beforeLaunch = [levelId](Driver&) {
                installLevel(kMainMapId, {.rows = {"7......11"}, .shots = 1, .levelId = levelId});
            }};
}

} // namespace test
