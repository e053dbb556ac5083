#pragma once

#include "com/iap/IAPStore.h"

// The store, as the Java shell's billing code offers it.
class IAPStoreAndroid final : public IAPStore {
public:
    // Every value but Purchased and Pending is a failure.
    enum class PurchaseStatus : int { Failed = 0, Purchased = 1, Pending = 2 };

    static IAPStoreAndroid* getInstance();

    void purchase(const std::string& productId, const std::string& payload) override;
    // One request is under way at a time. A call made meanwhile is carried out after the answer.
    void fetchProducts() override;
    void fetchPurchases() override;

    // The shell's answers, from any thread. The bytes are an IAPModels::Products.
    void native_onProducts(const std::string& bytes);
    void native_onPurchase(const std::string& productId, const std::string& payload, PurchaseStatus status);

private:
    IAPStoreAndroid();

    void onProducts(const std::string& bytes);

    bool fetching = false;
    bool fetchAgain = false;
};
