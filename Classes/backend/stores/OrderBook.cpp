#include "backend/stores/OrderBook.h"

#include "backend/storage/StoredJson.h"
#include "engine/core/GameThread.h"
#include "utils/FileWriter.h"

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
// credit it twice, also when the backend cannot be reached then. The file is a JSON array of the orders that
// wait and of the few answered ones without an id, then, when any payment was answered, a line end and the
// answered ids as one block of bytes, so that a book of many payments costs a copy of that block to write and
// a pass over it to read. Compact JSON holds no line end of its own.
constexpr char kAnsweredMark = '\n';
// Files of an earlier version keep each answered id as an object of the array, with this key alone.
constexpr char kAnsweredKey[] = "answered";
// An answered order that had no payment id is kept by its items, as an object with this key alone. Only the
// orders of versions before payments had ids, and those that their receipts lead to, lack one.
constexpr char kAnsweredItemsKey[] = "answeredItems";

struct Stored {
    std::vector<PurchaseOrder> orders;
    PaymentIds answered;
    std::vector<std::vector<PurchaseOrder::Item>> answeredUnidentified;
};

// An entry that has no known shape is dropped alone.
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
        } else if (entry.is_object() && entry.contains(kAnsweredItemsKey)) {
            if (auto items = convertJson<std::vector<PurchaseOrder::Item>>(entry.at(kAnsweredItemsKey))) {
                stored.answeredUnidentified.push_back(std::move(*items));
            }
        } else if (auto order = convertJson<PurchaseOrder>(entry)) {
            stored.orders.push_back(std::move(*order));
        }
    }
    return stored;
}

bool sameItems(const std::vector<PurchaseOrder::Item>& one, const std::vector<PurchaseOrder::Item>& other) {
    return std::ranges::equal(one, other, [](const auto& a, const auto& b) {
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
    mAnsweredUnidentified = std::move(stored.answeredUnidentified);
    mAnsweredUnidentifiedClaimed.assign(mAnsweredUnidentified.size(), false);
    mLeftOver = mOrders;
    mClaimed.assign(mLeftOver.size(), false);
}

void OrderBook::keep(const PurchaseOrder& order, Send send) {
    // An owed payment is ordered anew under its id, and its order is this run's from now on.
    std::erase_if(mOrders, [&](const PurchaseOrder& kept) { return kept.orderId == order.orderId; });
    mOwed.erase(order.orderId);
    if (const auto leftOver = std::ranges::find(mLeftOver, order.orderId, &PurchaseOrder::orderId);
        order.identified && leftOver != mLeftOver.end()) {
        mClaimed.erase(mClaimed.begin() + (leftOver - mLeftOver.begin()));
        mLeftOver.erase(leftOver);
    }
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
    } else {
        mAnsweredUnidentified.push_back(order->items);
        mAnsweredUnidentifiedClaimed.push_back(false);
    }
    mOwed.erase(orderId);
    mOrders.erase(order);
    save();
}

void OrderBook::decline(uint64_t orderId) {
    if (std::ranges::find(mOrders, orderId, &PurchaseOrder::orderId) == mOrders.end()) {
        return;
    }
    mOwed.insert(orderId);
    FileWriter::getInstance()->whenOnDisk([book = shared_from_this(), orderId] {
        engine::runOnGameThread([book, orderId] { book->drop(orderId); });
    });
}

void OrderBook::keepOwed(uint64_t orderId) {
    if (std::ranges::find(mOrders, orderId, &PurchaseOrder::orderId) != mOrders.end()) {
        mOwed.insert(orderId);
    }
}

// Unless the payment was ordered anew meanwhile.
void OrderBook::drop(uint64_t orderId) {
    if (mOwed.erase(orderId) > 0) {
        std::erase_if(mOrders, [orderId](const PurchaseOrder& order) { return order.orderId == orderId; });
        save();
    }
}

void OrderBook::resend(uint64_t orderId) {
    mResent.try_emplace(orderId);
}

std::vector<uint64_t> OrderBook::answerClaims(uint64_t orderId, bool credited) {
    auto waiting = mResent.extract(orderId);
    if (!waiting || waiting.mapped().empty()) {
        return {};
    }
    if (!credited && rename(orderId, waiting.mapped().front())) {
        save();
    }
    return std::move(waiting.mapped());
}

// The server keeps no declined order, so an owed order without a payment id may go out under the id that
// the game keeps its payment under, and both stand for one payment from then on.
bool OrderBook::rename(uint64_t orderId, uint64_t paymentId) {
    const auto order = std::ranges::find(mOrders, orderId, &PurchaseOrder::orderId);
    if (order == mOrders.end() || order->identified || !mOwed.contains(orderId)) {
        return false;
    }
    order->orderId = paymentId;
    order->identified = true;
    mOwed.erase(orderId);
    mOwed.insert(paymentId);
    return true;
}

// A report of a payment whose left-over order credited nothing is ordered anew, and its order replaces that
// one.
OrderBook::Claim OrderBook::claimLeftOver(uint64_t leftOverId, uint64_t claimantId) {
    if (const auto resent = mResent.find(leftOverId); resent != mResent.end()) {
        resent->second.push_back(claimantId);
        return Claim::Underway;
    }
    if (mOwed.contains(leftOverId)) {
        rename(leftOverId, claimantId);
        return Claim::None;
    }
    return Claim::Credited;
}

OrderBook::Claim OrderBook::claim(const PurchaseOrder& outstanding) {
    if (!outstanding.identified) {
        return claimUnidentified(outstanding);
    }
    const auto isIt = [&](const PurchaseOrder& order) { return order.orderId == outstanding.orderId; };
    if (mAnswered.contains(outstanding.orderId)) {
        return Claim::Credited;
    }
    if (mOwed.contains(outstanding.orderId)) {
        return Claim::None;
    }
    if (std::ranges::any_of(mLeftOver, isIt)) {
        return claimLeftOver(outstanding.orderId, outstanding.orderId);
    }
    return std::ranges::any_of(mOrders, isIt) ? Claim::Underway : Claim::None;
}

OrderBook::Claim OrderBook::claimUnidentified(const PurchaseOrder& outstanding) {
    for (size_t i = 0; i < mLeftOver.size(); ++i) {
        if (!mClaimed[i] && !mLeftOver[i].identified && sameItems(mLeftOver[i].items, outstanding.items)) {
            mClaimed[i] = true;
            return claimLeftOver(mLeftOver[i].orderId, outstanding.orderId);
        }
    }
    for (size_t i = 0; i < mAnsweredUnidentified.size(); ++i) {
        if (!mAnsweredUnidentifiedClaimed[i] && sameItems(mAnsweredUnidentified[i], outstanding.items)) {
            mAnsweredUnidentifiedClaimed[i] = true;
            return Claim::Credited;
        }
    }
    return Claim::None;
}

// Every version holds all the orders that still wait, so the one that reaches the disk frees those of the
// versions before it, which it may have replaced in the writer.
void OrderBook::save() {
    const uint64_t version = ++mVersion;
    // Held until then, so that an order that waits for the file goes out also after a change of user.
    const std::shared_ptr<OrderBook> book = shared_from_this();
    std::string text;
    if (!mOrders.empty() || !mAnsweredUnidentified.empty() || !mAnswered.empty()) {
        Json entries = mOrders;
        for (const auto& items : mAnsweredUnidentified) {
            entries.push_back({{kAnsweredItemsKey, items}});
        }
        text = writeJson(entries);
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
