#include "tools/bench/OrderBookCost.h"

#include "backend/JsonText.h"
#include "backend/storage/Storage.h"
#include "backend/stores/OrderBook.h"
#include "tools/bench/Samples.h"
#include "utils/FileWriter.h"

#include <random>

namespace bench {
namespace {

constexpr char kBuyer[] = "bench-buyer";
// The book's file for that user.
constexpr char kBookFile[] = "bench-buyer_orders.bin";
constexpr int kOpens = 20;
constexpr int kPurchases = 50;

vyr::PurchaseOrder storePayment(uint64_t id) {
    vyr::PurchaseOrder order;
    order.orderId = id;
    order.identified = true;
    order.receipt = vyr::PurchaseOrder::Receipt::NEW;
    order.items = {{.productId = "crystals_600", .currency = "USD", .quantity = 1}};
    return order;
}

// As the version before the current one left them: each answered payment an object of the file's array. The
// first purchase writes the file as the current version keeps it.
void fillBook(int answered, std::mt19937_64& ids) {
    vyr::Json entries = vyr::Json::array();
    for (int i = 0; i < answered; ++i) {
        entries.push_back({{"answered", ids()}});
    }
    vyr::Storage::getInstance()->saveData(kBookFile, vyr::writeJson(entries));
    FileWriter::getInstance()->finish();
}

void purchase(vyr::OrderBook& book, uint64_t id) {
    book.keep(storePayment(id), [](const vyr::PurchaseOrder&) {});
    book.forget(id);
}

} // namespace

OrderBookCost measureOrderBook(int answered) {
    std::mt19937_64 ids{static_cast<uint64_t>(answered)};
    fillBook(answered, ids);
    purchase(*vyr::OrderBook::open(kBuyer), ids());
    FileWriter::getInstance()->finish();

    Samples opens;
    for (int i = 0; i < kOpens; ++i) {
        opens.time([] { vyr::OrderBook::open(kBuyer); });
    }
    const std::shared_ptr<vyr::OrderBook> book = vyr::OrderBook::open(kBuyer);
    Samples purchases;
    for (int i = 0; i < kPurchases; ++i) {
        const uint64_t id = ids();
        purchases.time([&] { purchase(*book, id); });
        // Each purchase as the writer finds it when the player buys again.
        FileWriter::getInstance()->finish();
    }
    return {purchases.median(), opens.median()};
}

} // namespace bench
