#pragma once

#include "backend/records/Product.h"
#include "backend/records/Purchase.h"

#include <string>
#include <vector>

namespace vyr {

// The product catalogue, which all users share, and what one user owns. Every change is saved.
class ShopManager {
public:
    explicit ShopManager(const std::string& userId);

    const std::string& getUserId() const { return mUserId; }

    const std::vector<Product>& getProducts() const { return mProducts; }
    void setProducts(const std::vector<Product>& products);
    const std::vector<Purchase>& getPurchases() const { return mPurchases; }
    void setPurchases(const std::vector<Purchase>& purchases);

    // These give an empty record for an unknown id.
    Product getProduct(const std::string& id) const;
    Purchase getPurchase(const std::string& id) const;

    // Whether anything changed. A permanent item is not used up while its quantity is above 0.
    bool consumePurchase(const std::string& id, int16_t count);
    // Adds to what is owned.
    bool mergePurchases(const std::vector<Purchase>& purchases);

    // Until the server has sent a catalogue, the one packaged with the game serves.
    void loadProducts();
    void loadPurchases();
    // An empty catalogue never replaces the stored one.
    void saveProducts() const;
    void savePurchases() const;

private:
    std::string mUserId;
    std::string mPurchasesFileName;
    std::vector<Product> mProducts;
    std::vector<Purchase> mPurchases;
};

} // namespace vyr
