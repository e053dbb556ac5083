// The catalogue, the owned items and the road of an order. The game decides what an order costs and gives.

#include "backend/facade/BackendState.h"
#include "backend/rest/RestApi.h"
#include "backend/storage/User.h"
#include "backend/stores/OrderBook.h"
#include "backend/stores/ShopManager.h"

namespace vyr {

using Status = PurchaseOrder::Status;

void BackendState::getProducts(std::vector<Product>& out) {
    out = mShop->getProducts();
}

void BackendState::getProduct(const std::string& productId, Product& out) {
    out = mShop->getProduct(productId);
}

void BackendState::getPurchases(std::vector<Purchase>& out) {
    out = mShop->getPurchases();
}

void BackendState::getPurchase(const std::string& productId, Purchase& out) {
    out = mShop->getPurchase(productId);
}

void BackendState::makePurchase(const PurchaseOrder& order) {
    Status validation = Status::NONE;
    BackendDelegate::purchaseValidate.emit(order, validation);
    if (validation != Status::SUCCESS) {
        return BackendDelegate::purchaseCompleted.emit(order.orderId, validation);
    }
    BackendDelegate::purchaseProcessing.emit(order.orderId);

    if (order.receipt == PurchaseOrder::Receipt::NONE) {
        return sendOrder(order, currentUser(), currentAccount(), {});
    }
    // A payment that the store reports once more: its order ends only once, and the credit of an order that a
    // kill cut short comes with the user's values.
    switch (mOrders->claim(order)) {
    case OrderBook::Claim::Credited:
        return BackendDelegate::purchaseCompleted.emit(order.orderId, Status::SUCCESS);
    case OrderBook::Claim::Underway: return;
    case OrderBook::Claim::None: break;
    }
    mOrders->keep(order,
                  [this, buyer = currentUser(), account = currentAccount(), book = std::weak_ptr(mOrders)](
                      const PurchaseOrder& kept) { sendOrder(kept, buyer, account, book); });
}

void BackendState::sendOrder(const PurchaseOrder& order, const User* buyer, const std::string& account,
                             const std::weak_ptr<OrderBook>& book) {
    const auto onReply = [this, order, buyer, book](const Status& verdict, const bool& creditedBefore,
                                                    const RestStatus& status) {
        // By the server, now or before, or on trust: an order that did not get through is granted at once,
        // and the offline queue delivers it later.
        const bool credited = verdict == Status::SUCCESS || status == RestStatus::NETWORK_ERROR;
        const bool forBuyer = buyer == currentUser();
        Status outcome = verdict;
        if (!forBuyer) {
            outcome = Status::FAILED;
        } else if (verdict == Status::SUCCESS && creditedBefore) {
            // Sent in a run before, whose credit the device has, or takes with the user's values.
            outcome = Status::SUCCESS;
        } else if (credited) {
            outcome = applyOrder(order);
        }
        const auto kept = book.lock();
        // Written after what the order gave, and after the transport queued it if it did not get through.
        if (kept && credited) {
            kept->forget(order.orderId);
        }
        BackendDelegate::purchaseCompleted.emit(order.orderId, outcome);
        // The buyer's game keeps a payment that is still owed as it hears of it. One that another user's
        // game would hear of stays in its buyer's book, and goes out again at the buyer's next start.
        if (kept && !credited && forBuyer) {
            kept->decline(order.orderId);
        }
    };
    api().makePurchase(account, order, onReply);
}

void BackendState::resendLeftOverOrders(const User& user) {
    if (user.getCorvexId().empty()) {
        return;
    }
    for (const PurchaseOrder& order : mOrders->getLeftOver()) {
        mOrders->resend(order.orderId);
        api().makePurchase(user.getCorvexId(), order,
                           [this, id = order.orderId, book = std::weak_ptr(mOrders)](
                               const Status& verdict, const bool&, const RestStatus& status) {
                               const auto kept = book.lock();
                               if (!kept) {
                                   return;
                               }
                               const bool credited =
                                   verdict == Status::SUCCESS || status == RestStatus::NETWORK_ERROR;
                               if (credited) {
                                   kept->forget(id);
                               } else {
                                   kept->keepOwed(id);
                               }
                               // Its credit comes with the user's values. Another user's game hears of no
                               // payment of the buyer's as credited.
                               const Status outcome = !credited         ? verdict
                                                      : kept == mOrders ? Status::SUCCESS
                                                                        : Status::FAILED;
                               for (const uint64_t claimant : kept->answerClaims(id, credited)) {
                                   BackendDelegate::purchaseCompleted.emit(claimant, outcome);
                               }
                           });
    }
}

Status BackendState::applyOrder(const PurchaseOrder& order) {
    Status status = Status::NONE;
    std::vector<Purchase> bought;
    BackendDelegate::purchaseProcess.emit(order, status, bought);
    mShop->mergePurchases(bought);
    BackendDelegate::nsPurchasesUpdated.emit();
    return status;
}

void BackendState::consumePurchase(const std::string& productId, int16_t quantity) {
    // Every other use the server infers from the level reports.
    if (const Purchase owned = mShop->getPurchase(productId); owned.permanent && owned.quantity < 0) {
        api().useProducts(currentAccount(), {productId}, {});
    }
    if (mShop->consumePurchase(productId, quantity)) {
        BackendDelegate::nsPurchasesUpdated.emit();
    }
}

} // namespace vyr
