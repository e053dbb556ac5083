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

// Beside the orders that wait, the file keeps the id of every payment whose order was answered: a store whose
// own record of a receipt did not last reports it again, however many runs later, and the device must not
// credit it twice, also when the backend cannot be reached then. The file is the JSON array of the orders,
// then, when any payment was answered, a line end and the answered ids as one block of bytes, so that a book
// of many payments costs a copy of that block to write and a pass over it to read. Compact JSON holds no
// line end of its own.
constexpr char kAnsweredMark = '\n';
// Files of an earlier version keep each answered id as an object of the array, with this key alone.
constexpr char kAnsweredKey[] = "answered";

struct Stored {
    std::vector<PurchaseOrder> orders;
    PaymentIds answered;
};

// An entry that has neither shape is dropped alone.
Stored load(const std::string& fileName) {
    Stored stored;
    std::string text;
    if (!Storage::getInstance()->readData(fileName, text)) {
        return stored;
    }
    const size_t mark = text.find(kAnsweredMark);
    if (mark != std::string::npos) {
        stored.answered = PaymentIds::read(std::string_view{text}.substr(mark + 1));
        text.resize(mark);
    }
    for (const Json& entry : convertJson<std::vector<Json>>(readJson(text)).value_or(std::vector<Json>{})) {
        if (entry.is_object() && entry.contains(kAnsweredKey)) {
            if (const auto id = convertJson<uint64_t>(entry.at(kAnsweredKey))) {
                stored.answered.insert(*id);
            }
        } else if (auto order = convertJson<PurchaseOrder>(entry)) {
            stored.orders.push_back(std::move(*order));
        }
    }
    return stored;
}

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

OrderBook::OrderBook(const std::string& userId) : mFileName(userId + "_orders.bin") {
    Stored stored = load(mFileName);
    mOrders = std::move(stored.orders);
    mAnswered = std::move(stored.answered);
    mLeftOver = mOrders;
    mClaimed.assign(mLeftOver.size(), false);
}

void OrderBook::keep(const PurchaseOrder& order, Send send) {
    mOrders.push_back(order);
    mWaiting.push_back({order, std::move(send), mVersion + 1});
    save();
}

// Every version of the file holds the order or its answer, so that the device never forgets a payment that
// it has credited, whichever version is on the disk.
void OrderBook::forget(uint64_t orderId) {
    const auto order = std::ranges::find(mOrders, orderId, &PurchaseOrder::orderId);
    if (order == mOrders.end()) {
        return;
    }
    if (order->identified) {
        mAnswered.insert(orderId);
    }
    mOrders.erase(order);
    save();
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
    std::string text;
    if (!mOrders.empty() || !mAnswered.empty()) {
        text = writeJson(mOrders);
    }
    if (!mAnswered.empty()) {
        text.push_back(kAnsweredMark);
        mAnswered.appendTo(text);
    }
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
