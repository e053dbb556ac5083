/*
 * Collects the sections that one batch request brought back, together with a bit mask of those
 * that came. The setters all go through one private template that stores the value and raises its
 * bit in the same step. Readers ask for the bits first and then take the values, because a getter
 * alone cannot tell a section that came back empty from one that never came.
 */
#pragma once

#include "backend/records/Identity.h"
#include "backend/records/Inbox.h"
#include "backend/records/Package.h"
#include "backend/records/Product.h"
#include "backend/records/Property.h"
#include "backend/records/Purchase.h"
#include "backend/records/Score.h"

#include <string>
#include <vector>

namespace vyr {

// What a batch request brought back: any choice of the sections of a user's state.
class Variant {
public:
    // Each bit names a section in a request's mask, is its sub-request's id, and marks it as present here,
    // even when it came back empty. The scores and their checksum are those of the main map.
    enum Field : uint32_t {
        USER_DATA = 1,
        SETTINGS = 2,
        SCORES = 4,
        SCORE_CHECKSUM = 8,
        PRODUCTS = 16,
        PURCHASES = 32,
        REQUESTS = 64,
        GIFTS = 128,
        PACKAGES = 256,
        IDENTITIES = 512,
    };

    uint32_t getFields() const { return mFields; }
    // True only when every bit of the mask is present. With USER_DATA and SCORES set, mFields is
    // 5: a mask of 4 gives 4 and passes, while SCORES | SCORE_CHECKSUM is 12, gives 4 and fails. A
    // mask of 0 passes on any object.
    bool hasFields(uint32_t mask) const { return (mFields & mask) == mask; }

    // The getters hand out references into this object, so they must not outlive it, and a later
    // set of the same section changes what they show. A section that was not set reads as its
    // default value.
    const Property& getUserData() const { return mUserData; }
    const Property& getSettings() const { return mSettings; }
    const std::vector<Score>& getScores() const { return mScores; }
    const std::string& getScoreChecksum() const { return mScoreChecksum; }
    const std::vector<Product>& getProducts() const { return mProducts; }
    const std::vector<Purchase>& getPurchases() const { return mPurchases; }
    const std::vector<InboxRequest>& getRequests() const { return mRequests; }
    const std::vector<InboxGift>& getGifts() const { return mGifts; }
    const std::vector<Package>& getPackages() const { return mPackages; }
    const std::vector<Identity>& getIdentities() const { return mIdentities; }

    // Each setter must pair a bit with its own member. USER_DATA and SETTINGS share the type
    // Property, so the compiler would not notice if those two were swapped.
    void setUserData(const Property& value) { set(USER_DATA, mUserData, value); }
    void setSettings(const Property& value) { set(SETTINGS, mSettings, value); }
    void setScores(const std::vector<Score>& value) { set(SCORES, mScores, value); }
    void setScoreChecksum(const std::string& value) { set(SCORE_CHECKSUM, mScoreChecksum, value); }
    void setProducts(const std::vector<Product>& value) { set(PRODUCTS, mProducts, value); }
    void setPurchases(const std::vector<Purchase>& value) { set(PURCHASES, mPurchases, value); }
    void setRequests(const std::vector<InboxRequest>& value) { set(REQUESTS, mRequests, value); }
    void setGifts(const std::vector<InboxGift>& value) { set(GIFTS, mGifts, value); }
    void setPackages(const std::vector<Package>& value) { set(PACKAGES, mPackages, value); }
    void setIdentities(const std::vector<Identity>& value) { set(IDENTITIES, mIdentities, value); }

private:
    // T is deduced from both the member and the value, so the two must have the same type. Setting
    // a section again replaces its value, and nothing here lowers a bit once it is raised.
    template <class T>
    void set(Field field, T& member, const T& value) {
        mFields |= field;
        member = value;
    }

    uint32_t mFields = 0;
    Property mUserData;
    Property mSettings;
    std::vector<Score> mScores;
    std::string mScoreChecksum;
    std::vector<Product> mProducts;
    std::vector<Purchase> mPurchases;
    std::vector<InboxRequest> mRequests;
    std::vector<InboxGift> mGifts;
    std::vector<Package> mPackages;
    std::vector<Identity> mIdentities;
};

} // namespace vyr
