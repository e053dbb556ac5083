#pragma once

#include "com/iap/IAPStoreAndroid.h"
#include "desktop/shell/Shell.h"
#include "engine/platform/Guarded.h"

#include <atomic>
#include <list>
#include <memory>

namespace desktop {

// A sandbox store that sells the catalogue's products for no money. It remembers a purchase from when it is
// paid until the game has handled the answer, so one that a run did not make lasting is outstanding in the
// next.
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
    };
    using Receipts = std::list<Receipt>;

    // The receipts, and the file that keeps them. Answers that the game handles after the store has gone
    // leave it alone.
    struct Book {
        explicit Book(std::filesystem::path where) : file(std::move(where)) {}

        // Needs the receipts locked.
        void save(const Receipts& receipts) const;

        const std::filesystem::path file;
        engine::Guarded<Receipts> undelivered;
    };

    void fetchProducts(const std::vector<std::string>& ids);
    void purchase(const std::string& productId, const std::string& payload);
    void fetchPurchases();
    // Needs the receipts locked.
    void deliver(Receipts::iterator receipt, Status status);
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
