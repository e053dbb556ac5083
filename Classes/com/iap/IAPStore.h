#pragma once

#include <sigc++/signal.h>

#include <string>
#include <vector>

// A product as the platform's store describes it.
struct IAPProduct {
    std::string productId;
    std::string price;
    std::string currency;
    double amount = 0;
};

// The platform's store.
// TODO(pending): everything; no product is known yet.
class IAPStore {
public:
    static inline sigc::signal<void(bool)> nsUpdateProducts;
    static inline sigc::signal<void(bool)> nsUpdatePurchase;
    static inline sigc::signal<void(const std::string&, const std::string&, bool)> nsPurchaseCompleted;

    static IAPStore* getInstance() {
        static IAPStore instance;
        return &instance;
    }

    void addProduct(const std::string&) {}
    bool hasProduct(const std::string&) const { return false; }
    void remProducts() {}
    IAPProduct getProduct(const std::string&) const { return {}; }
    void addUnfinishedPurchase(const std::string&) {}
    void remUnfinishedPurchase(const std::string&) {}
    std::vector<std::string> getUnfinishedPurchases() const { return {}; }
    void purchase(const std::string&, const std::string&) {}
    void fetchProducts() {}
    void fetchPurchases() {}
};
