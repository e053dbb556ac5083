#include "desktop/shell/BillingService.h"

#include "app/EngineHelper.h"
#include "com/iap/IAPModels.pb.h"
#include "desktop/shell/JsonFile.h"
#include "utils/FileWriter.h"

#include <fmt/format.h>

namespace desktop {
namespace {

using nlohmann::json;

constexpr char kCurrency[] = "USD";
// The game takes every status that it does not know for a failure.
constexpr IAPStoreAndroid::PurchaseStatus kCancelled{3};
// A product's id and a payload.
using StoredReceipt = std::pair<std::string, std::string>;

// An offer is a product or one of its discounts.
void addPrices(const json& offer, std::map<std::string, double>& prices) {
    const std::string storeId = offer.value("/props/store_id"_json_pointer, "");
    for (const json& price : offer.value("prices", json::array())) {
        if (!storeId.empty() && price.value("currency", "") == kCurrency) {
            prices.emplace(storeId, price.value("amount", 0.0));
        }
    }
    for (const json& discount : offer.value("discounts", json::array())) {
        addPrices(discount, prices);
    }
}

std::map<std::string, double> readPrices(const std::filesystem::path& catalogue) {
    std::map<std::string, double> prices;
    for (const json& product : readJsonMember<json>(catalogue, "properties")) {
        addPrices(product.at("properties"), prices);
    }
    return prices;
}

} // namespace

BillingService::BillingService(Shell& shell)
    : answers(shell.answers()), prices(readPrices(shell.context().serverContentFolder / "catalogue.json")),
      book(std::make_shared<Book>(shell.context().dataFolder / "purchases.json")) {
    for (const auto& [productId, payload] :
         readJsonMember<std::vector<StoredReceipt>>(book->file, "undelivered")) {
        book->undelivered.lock()->push_back({productId, payload});
    }
    {
        const auto receipts = book->undelivered.lock();
        book->seller = this;
    }

    constexpr char kClass[] = "net/corvexgames/iap/IAPManager";
    shell.define(kClass, "setPublicKey", [](const std::string& /*key*/) {});
    shell.define(kClass, "fetchProducts",
                 [this](const std::vector<std::string>& ids) { fetchProducts(ids); });
    shell.define(kClass, "purchase",
                 [this](const std::string& id, const std::string& payload) { purchase(id, payload); });
    shell.define(kClass, "fetchPurchases", [this] { fetchPurchases(); });
}

BillingService::~BillingService() {
    const auto receipts = book->undelivered.lock();
    book->seller = nullptr;
}

void BillingService::fetchProducts(const std::vector<std::string>& ids) {
    IAPModels::Products products;
    for (const std::string& id : ids) {
        if (available && prices.contains(id)) {
            IAPModels::Product* product = products.add_items();
            product->set_productid(id);
            product->set_price(fmt::format("${:.2f}", prices.at(id)));
            product->set_currency(kCurrency);
            product->set_amount(prices.at(id));
        }
    }
    answer(
        [bytes = products.SerializeAsString()] { IAPStoreAndroid::getInstance()->native_onProducts(bytes); });
}

void BillingService::purchase(const std::string& productId, const std::string& payload) {
    const Outcome ending = available && prices.contains(productId) ? outcome.load() : Outcome::Failed;
    if (ending == Outcome::Cancelled || ending == Outcome::Failed) {
        const Status status = ending == Outcome::Failed ? Status::Failed : kCancelled;
        answer([=] { IAPStoreAndroid::getInstance()->native_onPurchase(productId, payload, status); });
        return;
    }
    const auto receipts = book->undelivered.lock();
    Receipt& receipt = receipts->emplace_back(Receipt{productId, payload});
    receipt.onDisk = false;
    if (ending == Outcome::Paid) {
        receipt.onItsWay = true;
        receipt.toldOnceOnDisk = Status::Purchased;
    }
    book->save(*receipts);
}

void BillingService::fetchPurchases() {
    const auto receipts = book->undelivered.lock();
    for (auto receipt = receipts->begin(); receipt != receipts->end(); ++receipt) {
        if (available && !receipt->onItsWay) {
            if (receipt->onDisk) {
                deliver(receipt, Status::Pending);
            } else {
                receipt->onItsWay = true;
                receipt->toldOnceOnDisk = Status::Pending;
            }
        }
    }
}

// The receipt goes once the game has handled the answer and the records of the purchase that it then handed
// to the writer are on the disk. Until then every version of the store's file keeps the receipt, so that a
// run which cannot make the game's records lasting leaves it to be told of again at the next start. The
// version without it is handed over at once, on the writer's thread, and so before anything that the game
// writes once it knows that its records are on the disk.
void BillingService::deliver(Receipts::iterator receipt, Status status) {
    receipt->onItsWay = true;
    const auto tell = [status, productId = receipt->productId, payload = receipt->payload] {
        IAPStoreAndroid::getInstance()->native_onPurchase(productId, payload, status);
    };
    answer(tell, [kept = std::weak_ptr(book), receipt] {
        FileWriter::getInstance()->whenOnDisk([kept, receipt] {
            if (const std::shared_ptr<Book> store = kept.lock()) {
                const auto receipts = store->undelivered.lock();
                receipts->erase(receipt);
                store->save(*receipts);
            }
        });
    });
}

// The shell's thread makes the call on the game's, so that a task that the call hands over to the game's
// queue and the one that follows it come in a row.
void BillingService::answer(std::function<void()> call, std::function<void()> then) {
    answers.post([call = std::move(call), then = std::move(then)] {
        EngineHelper::push([call, then] {
            call();
            EngineHelper::push(then);
        });
    });
}

void BillingService::onStored(Receipts& receipts, uint64_t version) {
    for (auto receipt = receipts.begin(); receipt != receipts.end(); ++receipt) {
        if (!receipt->onDisk && receipt->version <= version) {
            receipt->onDisk = true;
            if (const std::optional<Status> status = std::exchange(receipt->toldOnceOnDisk, std::nullopt)) {
                deliver(receipt, *status);
            }
        }
    }
}

void BillingService::Book::save(Receipts& receipts) {
    const uint64_t saved = ++version;
    std::vector<StoredReceipt> stored;
    for (Receipt& receipt : receipts) {
        stored.emplace_back(receipt.productId, receipt.payload);
        if (receipt.version == 0) {
            receipt.version = saved;
        }
    }
    // The writer may outlast the shell. The game thread never runs a task while the shell is being taken
    // down, so there the store and its answer queue are either both still in place or the store has said it
    // is gone.
    writeJsonFile(file, {{"undelivered", stored}}, [kept = weak_from_this(), saved] {
        EngineHelper::push([kept, saved] {
            if (const std::shared_ptr<Book> book = kept.lock()) {
                const auto receipts = book->undelivered.lock();
                if (book->seller) {
                    book->seller->onStored(*receipts, saved);
                }
            }
        });
    });
}

} // namespace desktop
