#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace vyr {

// What the player wants to buy in one go. Its id names it in every notification.
struct PurchaseOrder {
    enum class Status : int32_t {
        NONE = 0,
        SUCCESS = 1,
        FAILED = 2,
        FAILED_NO_COINS = 3,
        FAILED_NO_MONEY = 4, // not enough crystals
        FAILED_NO_PRODUCT = 5,
    };

    struct Item {
        std::string productId;
        std::string discountId;
        std::string currency;
        uint16_t quantity = 0;
    };

    // The store's receipt that an order stands for. The client writes such an order down before it sends it,
    // and sends it again under its own id after a restart, until the server has answered.
    enum class Receipt : uint8_t {
        NONE = 0, // bought with coins or crystals
        NEW = 1,  // just paid for
        OUTSTANDING =
            2, // a payment that the store reports once more: perhaps one whose order a kill cut short
    };

    // Draws a random order id.
    PurchaseOrder();

    uint64_t orderId;
    bool inGame = false; // bought while a level is being played
    uint16_t mapId = 0;
    uint16_t levelId = 0;
    std::vector<Item> items;
    Receipt receipt = Receipt::NONE;
    // The id is that of the store's payment, which comes back with every report of it, so that the order
    // tells this payment from any other of the same items.
    bool identified = false;
};

// Texts for the log.
std::string toString(PurchaseOrder::Status status);
std::string toString(const PurchaseOrder::Item& item);
std::string toString(const PurchaseOrder& order);
std::ostream& operator<<(std::ostream& stream, PurchaseOrder::Status status);
std::ostream& operator<<(std::ostream& stream, const PurchaseOrder::Item& item);
std::ostream& operator<<(std::ostream& stream, const PurchaseOrder& order);

} // namespace vyr
