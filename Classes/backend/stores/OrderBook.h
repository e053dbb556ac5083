#pragma once

#include "backend/records/PurchaseOrder.h"
#include "backend/stores/PaymentIds.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vyr {

// The orders of one user that stand for a payment in the platform's store, from the moment they are made
// until the server has answered them. An order goes out only once it is on the disk, so that the server never
// carries out an order that a kill could make the device forget; one that a run left unanswered goes out
// again under its own id, which the server recognises. Game thread only.
//
// Answered payments stay in the file by their ids alone, since a store may report one again runs later.
class OrderBook : public std::enable_shared_from_this<OrderBook> {
public:
    using Send = std::function<void(const PurchaseOrder& order)>;

    // What an order that the store reports once more stands for.
    enum class Claim {
        None,     // a payment that the book does not know, or whose order credited nothing: to order anew
        Credited, // left over from a run before, or answered in any run: the device has its credit, or takes
                  // it with the user's values
        Underway, // an order of this run that waits for its file or for the server, or one left over that
                  // went out again and waits for the server
    };

    // Reads what an earlier run left.
    static std::shared_ptr<OrderBook> open(const std::string& userId);

    // Writes the order down, and hands it to `send` on the game thread once it is on the disk, even when the
    // book has been given up meanwhile.
    void keep(const PurchaseOrder& order, Send send);
    // Once the server has credited the order, now or before, or the transport has queued it. The book
    // remembers for ever that the order of a payment was answered.
    void forget(uint64_t orderId);
    // Once the server has declined the order, or its reply could not be read: the payment is still owed, and
    // the game has handed its own record of it to the writer. The order leaves the book once that record is
    // on the disk; until then a claim of the payment finds it owed.
    void decline(uint64_t orderId);
    // An order left over that went out again and was not credited stays in the book, and goes out again at
    // the next start, unless the store reports its payment before: then that is owed.
    void keepOwed(uint64_t orderId);
    // A left-over order that went out again: a report of its payment waits for its answer.
    void resend(uint64_t orderId);
    // Once a left-over order that went out again is answered: the orders of the reports that claimed its
    // payment meanwhile, which end as it ended. An order without a payment id that credited nothing takes
    // the id of the first of them, which the game then keeps its payment under.
    std::vector<uint64_t> answerClaims(uint64_t orderId, bool credited);

    // What an earlier run left unanswered, as the book was opened.
    const std::vector<PurchaseOrder>& getLeftOver() const { return mLeftOver; }
    // Whether the payment of an order is one that the book knows. An order tells its payment by its id; one
    // made before payments had ids stands for one such order left over, with the same items, at most.
    Claim claim(const PurchaseOrder& outstanding);

private:
    struct Waiting {
        PurchaseOrder order;
        Send send;
        uint64_t version; // of the file, the first to hold the order
    };

    explicit OrderBook(const std::string& userId);
    Claim claimUnidentified(const PurchaseOrder& outstanding);
    // What a report that matches the left-over order of this id stands for.
    Claim claimLeftOver(uint64_t leftOverId, uint64_t claimantId);
    void drop(uint64_t orderId);
    bool rename(uint64_t orderId, uint64_t paymentId);
    void save();
    void onStored(uint64_t version);

    std::string mFileName;
    std::vector<PurchaseOrder> mOrders;
    std::vector<PurchaseOrder> mLeftOver;
    std::vector<bool> mClaimed;
    // The payments whose orders were answered, in this run or before.
    PaymentIds mAnswered;
    // The items of the answered orders that had no payment id: each can be claimed by one report of a payment
    // without an id, once a run, since such a payment cannot be told from another of the same items.
    std::vector<std::vector<PurchaseOrder::Item>> mAnsweredUnidentified;
    std::vector<bool> mAnsweredUnidentifiedClaimed;
    // Orders in the book whose replies credited nothing.
    std::set<uint64_t> mOwed;
    // Left-over orders sent again and not answered yet, with the orders of the reports that wait for them.
    std::map<uint64_t, std::vector<uint64_t>> mResent;
    std::vector<Waiting> mWaiting;
    uint64_t mVersion = 0;
};

} // namespace vyr
