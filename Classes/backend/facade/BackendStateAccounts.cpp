// Signing in and deleting. The current user only changes once the other account's data has arrived.

#include "backend/facade/BackendState.h"
#include "backend/rest/RestApi.h"
#include "backend/storage/UserManager.h"
#include "backend/storage/UserProfile.h"
#include "utils/FileWriter.h"

#include <algorithm>

namespace vyr {
namespace {

// What is fetched when an identity is linked or an account adopted. Packages are not asked for, in
// keeping with mPackages outlasting a change of user.
constexpr uint32_t kAccountFields = Variant::USER_DATA | Variant::SETTINGS | Variant::SCORES |
                                    Variant::PRODUCTS | Variant::PURCHASES | Variant::REQUESTS |
                                    Variant::GIFTS | Variant::IDENTITIES;

constexpr int kLinkBonusCoins = 5000;
constexpr int kLinkBonusCrystals = 10;
// Five days, which is 432000 seconds, sent along with the deletion request.
constexpr int64_t kDeletionDelaySeconds = int64_t{5} * 24 * 60 * 60;

void endSwitch(bool ok) {
    BackendDelegate::switchUserComplete.emit(ok);
}

// A missing key counts as 0 and the sum never goes below 0: 100 with an amount of -300 becomes 0.
// The profile is saved at once.
void addToProfile(const char* key, int64_t amount) {
    UserProfile* profile = UserProfile::getInstance();
    profile->put_Internal(key, std::max<int64_t>(profile->get_Internal(key, 0) + amount, 0));
    UserProfile::save();
}

} // namespace

// Asks for a token for the identity and lets signIn choose the road. Every road ends in one
// endSwitch. An id that the user already carries for this provider needs no request.
void BackendState::switchUser(const std::string& externalId, const Provider& provider) {
    const User* user = currentUser();
    if (user->hasProviderId(provider) && user->getProviderId(provider) == externalId) {
        return endSwitch(true);
    }
    // Copied into an object of its own, because the reference parameters may be gone when the
    // token arrives.
    const Identity identity{.externalId = externalId, .provider = provider};
    RestClient::getInstance()->requestToken(
        externalId, provider,
        [this, user, identity](const RestToken& token) { signIn(user, identity, token); });
}

// The order of the tests matters. A token for the user's own account changes nobody, and a known
// one leads to its account before linking is considered. Only then may an anonymous player take on
// the identity and keep the current account. Whoever is left gets a new account under the token's
// id.
void BackendState::signIn(const User* user, const Identity& identity, const RestToken& token) {
    if (!token.isComplete()) {
        endSwitch(false);
    } else if (token.userId == user->getCorvexId()) {
        // The identity is this account's already; only the device did not know.
        api().getIdentity(token.userId,
                          [this, user](const std::vector<Identity>& list, const RestStatus& status) {
                              if (isUsable(status, user)) {
                                  updateIdentities(list);
                              }
                              // The player is in the right account already, so the switch succeeds
                              // even if the list of identities could not be fetched.
                              endSwitch(true);
                          });
    } else if (token.known) {
        adoptAccount(token.userId);
    } else if (identity.provider != Provider::ANONYMOUS && user->isAnonymous()) {
        linkIdentity(user, identity);
    } else {
        createAccount(token.userId, identity);
    }
}

// Sets the identity on the server, then fetches the account's data, and grants the bonus only when
// both have worked and the user is still current.
void BackendState::linkIdentity(const User* user, const Identity& identity) {
    const auto onState = [this, user](const Variant& result, const RestStatus& status) {
        if (!isUsable(status, user)) {
            return endSwitch(false);
        }
        updateBatch(result);
        // After updateBatch, so that the bonus is added to whatever the batch left in the profile.
        grantLinkBonus();
        endSwitch(true);
    };
    api().setIdentity(user->getCorvexId(), identity, [user, onState](const RestStatus& status) {
        if (status != RestStatus::SUCCESS) {
            return endSwitch(false);
        }
        api().getBatch(user->getCorvexId(), kAccountFields, onState);
    });
}

// Three requests in a row: post the record, attach the identity, adopt the account. A failure at
// any of them ends the switch with false and leaves the current user in place.
void BackendState::createAccount(const std::string& account, const Identity& identity) {
    const auto onLinked = [this, account](const RestStatus& status) {
        if (status != RestStatus::SUCCESS) {
            return endSwitch(false);
        }
        adoptAccount(account);
    };
    // The new account starts afresh: nothing of the current player's profile goes into it.
    Property record = defaultUserData();
    record.put("uid", account);
    api().postUser(account, record, [account, identity, onLinked](const Property&, const RestStatus& status) {
        if (status != RestStatus::SUCCESS) {
            return endSwitch(false);
        }
        api().setIdentity(account, identity, onLinked);
    });
}

// Only the status is tested here, as this reply is what changes the current user.
void BackendState::adoptAccount(const std::string& account) {
    api().getBatch(account, kAccountFields, [this, account](const Variant& result, const RestStatus& status) {
        if (status != RestStatus::SUCCESS) {
            return endSwitch(false);
        }
        UserManager* users = UserManager::getInstance();
        User* user = users->getUserByCorvexId(account);
        // An account that this device has not met gets a local User linked to it, which a later
        // switch finds again.
        if (!user) {
            user = users->createUser();
            users->linkCorvexId(user, account);
        }
        // Must precede updateBatch, which works on the current user's stores. The other way round,
        // the new account's data would land with the user before.
        changeUser(*user);
        updateBatch(result);
        endSwitch(true);
    });
}

// Adds the same amounts on both sides, as a relative patch to the server and in the local profile:
// 1200 coins become 6200.
void BackendState::grantLinkBonus() {
    patchUserCurrency(kLinkBonusCoins, kLinkBonusCrystals, true);
    addToProfile(kCoinsKey, kLinkBonusCoins);
    addToProfile(kCrystalsKey, kLinkBonusCrystals);
}

void BackendState::changeUser(const User& user) {
    UserManager::getInstance()->switchUser(user.getUserId());
    openStores(user);
    // The switch and the last saves of the user before are on the disk before the game hears of it.
    FileWriter::getInstance()->finish();
    // Emitted last, so that listeners who ask for data are answered from the new user's stores.
    BackendDelegate::nsUserChanged.emit();
}

void BackendState::deleteUser() {
    api().deleteUser(currentAccount(), kDeletionDelaySeconds, [](const RestStatus& status) {
        const bool deleted = status == RestStatus::SUCCESS;
        BackendDelegate::deleteUserComplete.emit(deleted);
        if (deleted) {
            // Goes back through the signal to switchUser, so a deletion that worked is followed by
            // an anonymous sign-in with its own switchUserComplete.
            BackendDelegate::switchUser.emit(UserManager::getUID(), Provider::ANONYMOUS);
        }
    });
}

} // namespace vyr
