// The user's data in both directions: batch results into the stores, and patches and reports to the server.

#include "backend/facade/BackendState.h"
#include "backend/rest/RestApi.h"
#include "backend/storage/UserManager.h"
#include "backend/storage/UserProfile.h"
#include "backend/stores/InboxManager.h"
#include "backend/stores/PackageManager.h"
#include "backend/stores/ShopManager.h"

#include <algorithm>

namespace vyr {

void BackendState::updateBatch(const Variant& result) {
    if (result.hasFields(Variant::USER_DATA)) {
        updateUser(result.getUserData());
    }
    if (result.hasFields(Variant::SETTINGS)) {
        updateSettings(result.getSettings());
    }
    if (result.hasFields(Variant::SCORES)) {
        mergeScores(kMainMap, result.getScores());
    }
    if (result.hasFields(Variant::PRODUCTS)) {
        updateProducts(result.getProducts());
    }
    if (result.hasFields(Variant::PURCHASES)) {
        updatePurchases(result.getPurchases());
    }
    if (result.hasFields(Variant::REQUESTS)) {
        updateRequests(result.getRequests());
    }
    if (result.hasFields(Variant::GIFTS)) {
        updateGifts(result.getGifts());
    }
    if (result.hasFields(Variant::PACKAGES)) {
        updatePackages(result.getPackages());
    }
    if (result.hasFields(Variant::IDENTITIES)) {
        updateIdentities(result.getIdentities());
    }
}

void BackendState::updateUser(const Property& fields) {
    for (const auto& [key, value] : fields) {
        UserProfile::getInstance()->put_Internal(key, value);
    }
    UserProfile::save();
}

void BackendState::updateSettings(const Property& settings) {
    updateUser(settings);
}

void BackendState::updateProducts(const std::vector<Product>& products) {
    mShop->setProducts(products);
    BackendDelegate::nsProductsUpdated.emit();
}

void BackendState::updatePurchases(const std::vector<Purchase>& purchases) {
    mShop->setPurchases(purchases);
    BackendDelegate::nsPurchasesUpdated.emit();
}

// What the player has decided meanwhile is left for the next inbox fetch to report.
void BackendState::updateGifts(const std::vector<InboxGift>& gifts) {
    std::vector<InboxGift> decided;
    mInbox->merge(gifts, decided);
}

void BackendState::updateRequests(const std::vector<InboxRequest>& requests) {
    std::vector<InboxRequest> decided;
    mInbox->merge(requests, decided);
}

void BackendState::updatePackages(const std::vector<Package>& packages) {
    mPackages->setPackages(packages);
}

void BackendState::updateIdentities(const std::vector<Identity>& identities) {
    User* user = currentUser();
    const auto externalIdAt = [&](const Provider& provider) {
        const auto found = std::ranges::find_if(identities, [&](const Identity& identity) {
            return identity.provider == provider && identity.userId == user->getCorvexId();
        });
        return found == identities.end() ? std::string() : found->externalId;
    };
    UserManager::getInstance()->linkAppleId(user, externalIdAt(Provider::APPLE));
    UserManager::getInstance()->linkFacebookId(user, externalIdAt(Provider::FB));
}

void BackendState::getPackages(std::vector<Package>& out) {
    out = mPackages->getPackages();
}

void BackendState::patchUser(const Strings& keys) {
    const value::Map& profile = UserProfile::getInstance()->getValues();
    Property fields;
    for (const std::string& key : keys) {
        if (const auto entry = profile.find(key); entry != profile.end()) {
            fields.insert(*entry);
        }
    }
    patchUserFields(fields, false);
}

void BackendState::patchUserFields(const Property& fields, bool relative) {
    if (fields.empty()) {
        return;
    }
    Property patch = fields;
    patch.put("relativeUpdate", relative);
    api().patchUserData(currentAccount(), patch, printStatus("Patch user_data:"));
}

void BackendState::patchUserCurrency(int coins, int money, bool relative) {
    Property fields;
    if (coins != 0) {
        fields.put(kCoinsKey, coins);
    }
    if (money != 0) {
        fields.put(kCrystalsKey, money);
    }
    patchUserFields(fields, relative);
}

void BackendState::sendFeedback(const Property& data, const Done& done) {
    api().postFeedback(currentAccount(), data,
                       [done](const RestStatus& status) { finish(done, status == RestStatus::SUCCESS); });
}

void BackendState::sendAgeRange(const Property& data) {
    api().postAgeVerification(currentAccount(), data, printStatus("RestApi::postAgeVerification - "));
}

} // namespace vyr
