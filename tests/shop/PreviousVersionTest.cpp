// Data folders that the version before payments had ids left, as it wrote them: see fixtures/README.md.

#include "backend/stores/OrderBook.h"
#include "server/Database.h"
#include "state/player/UserProfile.h"
#include "tests/shop/Shopping.h"
#include "tests/support/Phases.h"
#include "tests/support/TempFolder.h"
#include "utils/FileWriter.h"

namespace test {
namespace {

// What the earlier run left of its purchase of the largest crystal pack, with 22 crystals before it.
enum class Left {
    // The backend had credited the order, and the game was killed before it let go of it.
    Answered,
    // The order and the store's receipt were on the disk; the backend had not heard of the order.
    Unsent,
    // The backend had credited the order, and the game was killed before the store let go of the receipt and
    // before the game let go of the order.
    AnsweredAndHeld,
};

const char* folderOf(Left left) {
    switch (left) {
    case Left::Answered: return "answered";
    case Left::Unsent: return "unsent";
    case Left::AnsweredAndHeld: return "answered-held";
    }
    return "";
}

void installFolder(Left left) {
    const std::filesystem::path fixture = std::filesystem::path{SHOP_FIXTURES} / folderOf(left);
    std::filesystem::copy(fixture / "device", dataFolder(), std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(dataFolder() / "server");
    server::Database{dataFolder() / "server/books.sqlite"}.script(readFile(fixture / "server.sql").c_str());
}

std::filesystem::path legacyOrdersFile() {
    for (const auto& entry : std::filesystem::directory_iterator{dataFolder() / "tz-data"}) {
        if (entry.path().filename().string().ends_with("_orders.bin")) {
            return entry.path();
        }
    }
    return {};
}

enum class OrdersFile { Intact, Damaged, Deleted };

std::string nameOf(OrdersFile file) {
    switch (file) {
    case OrdersFile::Intact: return "Intact";
    case OrdersFile::Damaged: return "Damaged";
    case OrdersFile::Deleted: return "Deleted";
    }
    return {};
}

class PreviousVersion : public testing::TestWithParam<OrdersFile> {};

TEST_P(PreviousVersion, AnOrderThatTheBackendHadAnsweredIsNotCreditedAgain) {
    installFolder(Left::Answered);
    const std::filesystem::path orders = legacyOrdersFile();
    ASSERT_FALSE(orders.empty());
    if (GetParam() == OrdersFile::Damaged) {
        std::filesystem::resize_file(orders, std::filesystem::file_size(orders) / 2);
    } else if (GetParam() == OrdersFile::Deleted) {
        std::filesystem::remove(orders);
    }
    expectCredited(1);
    // Also at every later start.
    expectCredited(1);
}

INSTANTIATE_TEST_SUITE_P(OrdersFile, PreviousVersion,
                         testing::Values(OrdersFile::Intact, OrdersFile::Damaged, OrdersFile::Deleted),
                         [](const testing::TestParamInfo<OrdersFile>& info) { return nameOf(info.param); });

// The store reports the receipt, which holds no payment id, while the order goes out again.
TEST(PreviousVersionHeld, AnOrderThatTheBackendHadAnsweredWhoseReceiptTheStoreStillHoldsIsCreditedOnce) {
    installFolder(Left::AnsweredAndHeld);
    expectCredited(1);
    expectCredited(1);
}

// The first start of this version sends the order, which the backend credits, and lets go of it; the kill
// comes before the store has reported its receipt, which holds no payment id.
TEST(PreviousVersionRestart, AKillAfterTheFirstStartSentAnOrderLeftUnsentLeavesItCreditedOnce) {
    installFolder(Left::Unsent);
    phase([] {
        Driver game{{.boot = Boot::BlankScene,
                     .beforeLaunch = [](Driver& driver) { driver.shell().answers().hold(); }}};
        const std::string orders = ordersFile();
        game.waitUntil([&] {
            return game.backend().books().number(currentAccount(), server::field::kCrystals) ==
                       kCrystalsBefore + kCrystalsBought &&
                   !FileWriter::getInstance()->held(orders) &&
                   vyr::OrderBook::open(UserProfile::getInstance()->getUserId())->getLeftOver().empty();
        });
        kill();
    });
    expectCredited(1);
}

} // namespace
} // namespace test
