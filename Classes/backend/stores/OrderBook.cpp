#include "backend/stores/OrderBook.h"

#include "backend/storage/StoredJson.h"
#include "engine/core/GameThread.h"

#include <algorithm>

namespace vyr {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PurchaseOrder::Item, productId, discountId, currency, quantity)

void to_json(Json& json, const PurchaseOrder& order) {
    json = {{"id", order.orderId},           {"inGame", order.inGame}, {"mapId", order.mapId},
            {"levelId", order.levelId},      {"items", order.items},   {"receipt", order.receipt},
            {"identified", order.identified}};
}

void from_json(const Json& json, PurchaseOrder& order) {
    json.at("id").get_to(order.orderId);
    json.at("inGame").get_to(order.inGame);
    json.at("mapId").get_to(order.mapId);
    json.at("levelId").get_to(order.levelId);
    json.at("items").get_to(order.items);
    json.at("receipt").get_to(order.receipt);
    // Absent from the files of versions before payments had ids.
    order.identified = json.value("identified", false);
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
    mAnswered.insert(orderId);
    if (std::erase_if(mOrders, [orderId](const PurchaseOrder& order) { return order.orderId == orderId; }) >
        0) {
        save();
    }
}

OrderBook::Claim OrderBook::claim(const PurchaseOrder& outstanding) {
    if (!outstanding.identified) {
        return claimUnidentified(outstanding) ? Claim::Credited : Claim::None;
    }
    const auto isIt = [&](const PurchaseOrder& order) { return order.orderId == outstanding.orderId; };
    if (mAnswered.contains(outstanding.orderId) || std::ranges::any_of(mLeftOver, isIt)) {
        return Claim::Credited;
    }
    return std::ranges::any_of(mOrders, isIt) ? Claim::Underway : Claim::None;
}

bool OrderBook::claimUnidentified(const PurchaseOrder& outstanding) {
    for (size_t i = 0; i < mLeftOver.size(); ++i) {
        if (!mClaimed[i] && !mLeftOver[i].identified && sameItems(mLeftOver[i], outstanding)) {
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
    // Held until then, so that an order that waits for the file goes out also after a change of user.
    const std::shared_ptr<OrderBook> book = shared_from_this();
    const std::string text = mOrders.empty() ? std::string{} : writeJson(mOrders);
    Storage::getInstance()->saveData(mFileName, text, [book, version] {
        engine::runOnGameThread([book, version] { book->onStored(version); });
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
