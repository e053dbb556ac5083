#include "backend/stores/OrderBook.h"

#include "backend/storage/StoredJson.h"
#include "engine/core/GameThread.h"

#include <algorithm>

namespace vyr {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PurchaseOrder::Item, productId, discountId, currency, quantity)

void to_json(Json& json, const PurchaseOrder& order) {
    json = {{"id", order.orderId},      {"inGame", order.inGame}, {"mapId", order.mapId},
            {"levelId", order.levelId}, {"items", order.items},   {"receipt", order.receipt}};
}

void from_json(const Json& json, PurchaseOrder& order) {
    json.at("id").get_to(order.orderId);
    json.at("inGame").get_to(order.inGame);
    json.at("mapId").get_to(order.mapId);
    json.at("levelId").get_to(order.levelId);
    json.at("items").get_to(order.items);
    json.at("receipt").get_to(order.receipt);
}

namespace {

bool sameItems(const PurchaseOrder& one, const PurchaseOrder& other) {
    return std::ranges::equal(one.items, other.items, [](const auto& a, const auto& b) {
        return a.productId == b.productId && a.discountId == b.discountId && a.currency == b.currency &&
               a.quantity == b.quantity;
    });
}

} // namespace

std::shared_ptr<OrderBook> OrderBook::open(const std::string& userId) {
    return std::shared_ptr<OrderBook>(new OrderBook(userId));
}

OrderBook::OrderBook(const std::string& userId)
    : mFileName(userId + "_orders.bin"),
      mOrders(loadJson<std::vector<PurchaseOrder>>(mFileName).value_or(std::vector<PurchaseOrder>{})),
      mLeftOver(mOrders), mClaimed(mLeftOver.size(), false) {}

void OrderBook::keep(const PurchaseOrder& order, Send send) {
    mOrders.push_back(order);
    mWaiting.push_back({order, std::move(send), mVersion + 1});
    save();
}

void OrderBook::forget(uint64_t orderId) {
    if (std::erase_if(mOrders, [orderId](const PurchaseOrder& order) { return order.orderId == orderId; }) >
        0) {
        save();
    }
}

bool OrderBook::claim(const PurchaseOrder& outstanding) {
    for (size_t i = 0; i < mLeftOver.size(); ++i) {
        if (!mClaimed[i] && sameItems(mLeftOver[i], outstanding)) {
            mClaimed[i] = true;
            return true;
        }
    }
    return false;
}

// Every version holds all the orders that still wait, so the one that reaches the disk frees those of the
// versions before it, which it may have replaced in the writer.
void OrderBook::save() {
    const uint64_t version = ++mVersion;
    const std::weak_ptr<OrderBook> book = weak_from_this();
    const std::string text = mOrders.empty() ? std::string{} : writeJson(mOrders);
    Storage::getInstance()->saveData(mFileName, text, [book, version] {
        engine::runOnGameThread([book, version] {
            if (const std::shared_ptr<OrderBook> alive = book.lock()) {
                alive->onStored(version);
            }
        });
    });
}

void OrderBook::onStored(uint64_t version) {
    const auto later =
        std::stable_partition(mWaiting.begin(), mWaiting.end(),
                              [version](const Waiting& waiting) { return waiting.version <= version; });
    const std::vector<Waiting> stored(std::make_move_iterator(mWaiting.begin()),
                                      std::make_move_iterator(later));
    mWaiting.erase(mWaiting.begin(), later);
    for (const Waiting& waiting : stored) {
        waiting.send(waiting.order);
    }
}

} // namespace vyr
