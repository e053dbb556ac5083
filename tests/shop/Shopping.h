#pragma once

#include "backend/records/Product.h"
#include "desktop/shell/BillingService.h"
#include "dialogs/KXDialog.h"
#include "tests/support/Player.h"

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>

class TZWindowBuy;

namespace test {

using namespace std::chrono_literals;
using namespace testing;
using Outcome = desktop::BillingService::Outcome;

struct Balance {
    std::int64_t coins = 0;
    std::int64_t crystals = 0;

    bool operator==(const Balance&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Balance& balance);

// A player in front of the selling windows, and what the device and the backend say that they have.
class Shopping : public Driver {
public:
    explicit Shopping(Player player, test::Setup base = {.boot = Boot::BlankScene});

    // Returns once the window takes taps. Its result will be noted when it has closed.
    template <typename Window>
    Window* open(Window* window) {
        result.reset();
        window->tagCallback = [this](int tag) { result = tag; };
        window->open();
        wait(1);
        return window;
    }

    // The result of the window that was opened last, as soon as it has one.
    int awaitResult();
    // Waits for the currency shop that a shortage opens, until its message no longer blocks taps.
    TZWindowBuy* awaitCurrencyShop();
    void storeAnswers(Outcome outcome);
    // Waits for the message that ends a purchase in the store, and for it to go.
    void readStoreMessage(bool success);
    // Changes a product of the catalogue, as the game sees it from now on.
    void editProduct(const std::string& productId, std::function<void(vyr::Product&)> edit);

    // On the device and on the backend alike.
    void expectBalance(Balance expected, Where where = Where::current());
    void expectOwned(const std::vector<BusterType>& expected, Where where = Where::current());

    std::optional<int> result;
};

// A player who has this many crystals buys the store's largest pack of them.
inline constexpr int kCrystalsBefore = 22;
inline constexpr int kCrystalsBought = 600;

// The current user's orders that wait for the backend.
std::string ordersFile();
// Ends the process as a kill does, failed when the phase has failed.
[[noreturn]] void kill();
// In a new phase, once the store has told of what it still holds and the backend has answered: the player
// has what that many packs give, on the device and on the backend.
void expectCredited(int times);

// The setup of a game whose main map has just this level, which one red shot loses.
Setup withLevel(std::uint16_t levelId);

} // namespace test
