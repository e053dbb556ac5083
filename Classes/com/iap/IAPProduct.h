#pragma once

#include <string>

// One product as the platform's store sells it. It has only an id until the store has priced it.
struct IAPProduct {
    std::string productId;
    // As the store shows it, such as "$0.99".
    std::string price;
    std::string currency;
    double amount = 0;

    bool isEmpty() const { return productId.empty(); }
    bool operator==(const IAPProduct&) const = default;
};
