/*
 * Gives a new order its id and renders orders, items and statuses as log text. The stream
 * operators go through the toString overloads, and the overload for an order calls the one for an
 * item, so a change to a text shows in both.
 */
#include "backend/records/PurchaseOrder.h"

#include "utils/SystemUtils.h"

#include <fmt/format.h>

#include <ostream>

namespace vyr {

PurchaseOrder::PurchaseOrder() : orderId(SystemUtils::getId()) {}

std::string toString(PurchaseOrder::Status status) {
    using enum PurchaseOrder::Status;
    switch (status) {
    case NONE: return "PurchaseOrder::Status::NONE";
    case SUCCESS: return "PurchaseOrder::Status::SUCCESS";
    case FAILED: return "PurchaseOrder::Status::FAILED";
    case FAILED_NO_COINS: return "PurchaseOrder::Status::FAILED_NO_COINS";
    case FAILED_NO_MONEY: return "PurchaseOrder::Status::FAILED_NO_MONEY";
    case FAILED_NO_PRODUCT: return "PurchaseOrder::Status::FAILED_NO_PRODUCT";
    }
    // Status has a fixed underlying type, so a cast number such as 9 is a legal value that matches
    // no case and ends up here.
    return "PurchaseOrder::Status::???";
}

std::string toString(const PurchaseOrder::Item& item) {
    return fmt::format(R"({{"productId":"{}","currency":"{}","discountId":"{}","quantity":"{}"}})",
                       item.productId, item.currency, item.discountId, item.quantity);
}

std::string toString(const PurchaseOrder& order) {
    std::vector<std::string> items;
    for (const PurchaseOrder::Item& item : order.items) {
        items.push_back(toString(item));
    }
    // The format {:d} writes the flag as 1 or 0, not as true or false. An order without items
    // gives "items":[].
    return fmt::format(R"({{"orderId":"{}","items":[{}],"mapId":"{}","levelId":"{}","inGame":"{:d}"}})",
                       order.orderId, fmt::join(items, ","), order.mapId, order.levelId, order.inGame);
}

std::ostream& operator<<(std::ostream& stream, PurchaseOrder::Status status) {
    return stream << toString(status);
}

std::ostream& operator<<(std::ostream& stream, const PurchaseOrder::Item& item) {
    return stream << toString(item);
}

std::ostream& operator<<(std::ostream& stream, const PurchaseOrder& order) {
    return stream << toString(order);
}

} // namespace vyr
