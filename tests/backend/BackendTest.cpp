/*
 * Gives the client's tests a device with a data folder of its own and plays the game thread for
 * them. startClient connects to the hub's signals before it starts the client, so that
 * notifications end up as short words in the test's list, and then settles. settle and store both
 * rest on waitUntil, which runs the tasks queued for the game thread while it polls.
 */
#include "tests/backend/BackendTest.h"

#include "app/EngineHelper.h"
#include "backend/Backend.h"
#include "backend/net/RestClient.h"
#include "backend/storage/Storage.h"
#include "backend/storage/UserProfile.h"
#include "engine/core/GameThread.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Files.h"
#include "utils/FileWriter.h"

#include <thread>

namespace vyr {

namespace fs = std::filesystem;

// Runs before the test's body, so a singleton first used there already finds these folders and
// addresses.
BackendTest::BackendTest() {
    create_directories(folder / "assets/Data");
    engine::Files::setWritablePath(folder.string());
    engine::Files::setAssetRoot((folder / "assets").string());
    // Nothing listens there: the device is offline until a test names a service.
    useService("https://127.0.0.1:1", "");
}

// The handlers reach the test's members through this, and those members still exist while this
// body runs.
BackendTest::~BackendTest() {
    RestClient::getInstance()->cleanup();
}

void BackendTest::useService(const std::string& address, const fs::path& caFile) {
    // Both URLs get the same address, so a single service has to answer for both.
    engine::deployment().apiUrl = address;
    engine::deployment().authUrl = address;
    engine::deployment().caFile = caFile;
}

void BackendTest::waitUntil(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes{2};
    // A condition that already holds returns at once, without running a task.
    while (!condition()) {
        // A fatal failure leaves only this function: the caller goes on, with the test marked as
        // failed.
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the condition never held";
        std::this_thread::sleep_for(std::chrono::microseconds{200});
        engine::runGameThreadTasks();
    }
}

void BackendTest::settle() {
    // The network thread works in order, and refuses this id without an exchange. So each round waits out
    // all that was sent before it, and no chain of requests has more links than there are rounds.
    constexpr int kLongestChain = 12;
    // A request whose reply sends a second one, whose reply sends a third, is done after three
    // rounds, and the other rounds find nothing more to wait for.
    for (int round = 0; round < kLongestChain; ++round) {
        // A write that may wait in the queue goes out once the queue is on the disk.
        FileWriter::getInstance()->finish();
        // Comes before the token request, so that whatever these tasks send is ahead of it in
        // line.
        engine::runGameThreadTasks();
        // Shared with the reply, which may still come after waitUntil has given up and this round
        // is over.
        const auto answered = std::make_shared<bool>(false);
        RestClient::getInstance()->requestToken("\n", Provider::NONE,
                                                [=](const RestToken&) { *answered = true; });
        waitUntil([&] { return *answered; });
    }
}

Hub::Done BackendTest::hear(const std::string& name) {
    // With the name "switch" this records "switch ok" or "switch failed". It holds this, so it
    // must not be called once the test is gone.
    return [this, name](bool ok) { heard.push_back(name + (ok ? " ok" : " failed")); };
}

void BackendTest::startClient() {
    for (const auto& [signal, name] : {std::pair{&Hub::nsVyrReady, "ready"},
                                       {&Hub::nsUserChanged, "user"},
                                       {&Hub::nsProductsUpdated, "products"},
                                       {&Hub::nsPurchasesUpdated, "purchases"},
                                       {&Hub::nsInboxUpdated, "inbox"},
                                       {&Hub::nsFriedsUpdated, "friends"},
                                       {&Hub::nsHighScoresUpdated, "rankings"}}) {
        // The name is copied into the handler, which stays connected after the list of pairs is
        // gone.
        signal->connect([this, name = name] { heard.push_back(name); });
    }
    Hub::nsVyrNoConnection.connect([this](const Hub::Retry& again) {
        heard.push_back("no connection");
        // Kept so that a test can set off the retry when it chooses.
        retry = again;
    });
    Hub::switchUserComplete.connect(hear("switch"));
    Hub::deleteUserComplete.connect(hear("delete"));
    Hub::defaultUserData.connect([](Property& data) { data.put("ingameCoins", 100); });

    using Status = PurchaseOrder::Status;
    // An order without items is turned down here, since the processing below takes the product
    // from the first item.
    Hub::purchaseValidate.connect([](const PurchaseOrder& order, Status& status) {
        status = order.items.empty() ? Status::FAILED_NO_PRODUCT : Status::SUCCESS;
    });
    Hub::purchaseProcessing.connect([this](uint64_t) { heard.push_back("processing"); });
    Hub::purchaseProcess.connect(
        [](const PurchaseOrder& order, Status& status, std::vector<Purchase>& bought) {
            // Hands over the first item alone, with a fixed 1 whatever quantity was ordered.
            bought.push_back({order.items.front().productId, 1});
            status = Status::SUCCESS;
        });
    Hub::purchaseCompleted.connect([this](uint64_t, Status status) { heard.push_back(toString(status)); });

    // Comes after the connections, so that notifications sent during the start are heard too.
    Backend::getInstance()->start();
    EngineHelper::getInstance()->checkQueue(0);
    settle();
}

std::string BackendTest::stored(const std::string& name) {
    // The marker remains if nothing is read into the text, which tells a missing file from an
    // empty one.
    std::string text = "(none)";
    Storage::getInstance()->readData(name, text);
    return text;
}

void BackendTest::store(const std::string& name, const std::string& text) {
    EXPECT_TRUE(Storage::getInstance()->saveData(name, text));
    // The writer's own wait gives up after a bound that a busy disk may outlast.
    waitUntil([] { return FileWriter::getInstance()->finish(); });
}

std::string BackendTest::profile(const std::string& key) {
    return UserProfile::getInstance()->get_Internal(key, "(none)");
}

PurchaseOrder orderOf(const std::string& productId, const std::string& currency) {
    PurchaseOrder order;
    // One item in a quantity of 1; the fields not named here keep their defaults.
    order.items.push_back({.productId = productId, .currency = currency, .quantity = 1});
    return order;
}

} // namespace vyr
