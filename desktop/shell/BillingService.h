#pragma once

#include "com/iap/IAPStoreAndroid.h"
#include "desktop/shell/Shell.h"
#include "engine/platform/Guarded.h"

#include <atomic>
#include <list>
#include <memory>
#include <optional>

namespace desktop {

// A sandbox store that sells the catalogue's products for no money. It remembers a purchase from when it is
// paid until the game has handled the answer and what the game wrote of it then is on the disk, so one that a
// run did not make lasting is outstanding in the next. Like a real store, it tells the game of a payment only
// once its own record of it is on the disk.
class BillingService final : public Service {
public:
    enum class Outcome {
        Paid,
        Cancelled,
        Failed,
        // Paid, but the game hears nothing until it asks for outstanding purchases.
        Interrupted,
    };

    explicit BillingService(Shell& shell);
    ~BillingService() override;

    // How purchases end from now on.
    void answerPurchasesWith(Outcome next) { outcome = next; }
    // A store that is down prices nothing and sells nothing, but it still answers.
    void setAvailable(bool value) { available = value; }

private:
    using Status = IAPStoreAndroid::PurchaseStatus;

    struct Receipt {
        std::string productId;
        std::string payload;
        bool onItsWay = false;
        // The first version of the file to hold it, which is on the disk once that or a later one is.
        uint64_t version = 0;
        bool onDisk = true;
        // What the game hears once the receipt is on the disk.
        std::optional<Status> toldOnceOnDisk;
    };
    using Receipts = std::list<Receipt>;

    // The receipts, and the file that keeps them. Answers that the game handles after the store has gone
    // leave it alone.
    struct Book : std::enable_shared_from_this<Book> {
        explicit Book(std::filesystem::path where) : file(std::move(where)) {}

        // Needs the receipts locked. Versions that a later one replaced in the writer never reach the disk,
        // but every version holds all the receipts that are left.
        void save(Receipts& receipts);

        const std::filesystem::path file;
        engine::Guarded<Receipts> undelivered;
        // Both need the receipts locked. The store, for as long as it is there.
        uint64_t version = 0;
        BillingService* seller = nullptr;
    };

    void fetchProducts(const std::vector<std::string>& ids);
    void purchase(const std::string& productId, const std::string& payload);
    void fetchPurchases();
    // Needs the receipts locked.
    void deliver(Receipts::iterator receipt, Status status);
    // Game thread; needs the receipts locked.
    void onStored(Receipts& receipts, uint64_t version);
    // Every answer takes this way, so that they all come in order; `then` runs right after the game's task.
    void answer(std::function<void()> call, std::function<void()> then = {});

    AnswerQueue& answers;
    // In dollars, by store id.
    const std::map<std::string, double> prices;
    const std::shared_ptr<Book> book;
    std::atomic<Outcome> outcome = Outcome::Paid;
    std::atomic<bool> available = true;
};

} // namespace desktop
