// From "started" to "ready": the stores are opened, the user gets an account, and one batch refreshes all.

#include "backend/Text.h"
#include "backend/facade/BackendState.h"
#include "backend/rest/RestApi.h"
#include "backend/storage/UserManager.h"
#include "backend/storage/UserProfile.h"
#include "backend/stores/PackageManager.h"
#include "backend/stores/ScoreManager.h"

#include <fmt/format.h>

namespace vyr {
namespace {

// The scores themselves are only downloaded when their checksum differs.
constexpr uint32_t kStartUpFields = Variant::USER_DATA | Variant::SETTINGS | Variant::SCORE_CHECKSUM |
                                    Variant::PRODUCTS | Variant::PURCHASES | Variant::REQUESTS |
                                    Variant::GIFTS | Variant::PACKAGES | Variant::IDENTITIES;

// How often a user record that the server keeps losing is created again before the game goes on without it.
constexpr int kMaxRecreations = 2;

void printBanner(const User& user) {
    print(fmt::format("{0}\nUID:{1}\nCORVEX:{2}\nAPPLE:{3}\nFACEBOOK:{4}\n{0}\n", std::string(39, '='),
                      user.getUserId(), user.getCorvexId(), user.getAppleId(), user.getFacebookId()));
}

// Earlier versions kept one external id: a Facebook id, or a device id, which has dashes.
std::optional<Identity> earlierIdentity(const User& user) {
    const std::string id = user.getNetworkId();
    if (id.empty()) {
        return std::nullopt;
    }
    return Identity{.externalId = id,
                    .provider = id.find('-') == std::string::npos ? Provider::FB : Provider::ANONYMOUS};
}

} // namespace

void BackendState::onStarting() {
    print("BackendBackendState::onnsVyrStarting\n");
    mPackages = std::make_unique<PackageManager>();
    openStores(*currentUser());
}

void BackendState::onStarted() {
    User* user = currentUser();
    printBanner(*user);
    if (user->isNew()) {
        updateUser(defaultUserData());
    }
    if (!user->getCorvexId().empty()) {
        return checkUpdate(kMaxRecreations);
    }

    const std::optional<Identity> toLink = earlierIdentity(*user);
    const Identity credential = toLink.value_or(Identity{{}, user->getUserId(), Provider::ANONYMOUS});
    const auto onToken = [this, user, toLink](const RestToken& token) {
        if (!token.isComplete()) {
            reportNoConnection();
        } else if (token.known) {
            UserManager::getInstance()->linkCorvexId(user, token.userId);
            checkUpdate(kMaxRecreations);
        } else {
            openAccount(user, token, toLink);
        }
    };
    RestClient::getInstance()->requestToken(credential.externalId, credential.provider, onToken);
}

void BackendState::isReady(bool& ready) {
    ready = mReady;
}

void BackendState::openAccount(User* user, const RestToken& token, const std::optional<Identity>& toLink) {
    const std::string account = token.userId;
    const auto onCreated = [this, user, account, toLink](const Property& record, const RestStatus& status) {
        if (status != RestStatus::SUCCESS && toLink) {
            return reportNoConnection();
        }
        // Linked even after a failure: the record waits in this account's queue, and later writes must follow
        // it.
        UserManager::getInstance()->linkCorvexId(user, account);
        if (!isUsable(status, user)) {
            return onReady();
        }
        updateUser(record);
        if (toLink) {
            api().setIdentity(account, *toLink, [this](const RestStatus&) { checkUpdate(kMaxRecreations); });
        } else {
            checkUpdate(kMaxRecreations);
        }
    };
    api().postUser(account, firstUserRecord(account), onCreated);
}

// Whatever goes wrong from here on, the game can be played on what the device has.
void BackendState::checkUpdate(int recreationsLeft) {
    const User* user = currentUser();
    const auto onRecreated = [this, user, recreationsLeft](const Property&, const RestStatus& status) {
        if (status == RestStatus::SUCCESS) {
            relinkIdentities(*user, [this, recreationsLeft] { checkUpdate(recreationsLeft - 1); });
        } else {
            onReady();
        }
    };
    api().getBatch(
        user->getCorvexId(), kStartUpFields, [=, this](const Variant& result, const RestStatus& status) {
            if (isUsable(status, user)) {
                updateBatch(result);
                syncMainMap(user, result);
            } else if (status == RestStatus::USER_NOT_FOUND && user == currentUser() && recreationsLeft > 0) {
                api().postUser(user->getCorvexId(), firstUserRecord(user->getCorvexId()), onRecreated);
            } else {
                onReady();
            }
        });
}

// The batch that follows reports the record's links, and the device keeps only those.
void BackendState::relinkIdentities(const User& user, const std::function<void()>& then) {
    std::vector<Identity> links;
    for (const Provider& provider : {Provider(Provider::APPLE), Provider(Provider::FB)}) {
        if (user.hasProviderId(provider)) {
            links.push_back({.externalId = user.getProviderId(provider), .provider = provider});
        }
    }
    if (links.empty()) {
        return then();
    }
    // An account's requests run in order, so the last completion comes after every link was answered.
    for (size_t i = 0; i + 1 < links.size(); ++i) {
        api().setIdentity(user.getCorvexId(), links[i], {});
    }
    api().setIdentity(user.getCorvexId(), links.back(), [then](const RestStatus&) { then(); });
}

void BackendState::syncMainMap(const User* user, const Variant& result) {
    if (!result.hasFields(Variant::SCORE_CHECKSUM)) {
        return onReady();
    }
    if (result.getScoreChecksum() == mScores->getScoreChecksum(kMainMap)) {
        mScores->setFetchState(kMainMap, FetchState::FETCHED);
        return onReady();
    }
    downloadScores(kMainMap, [this, user](bool ok) {
        if (!ok && user == currentUser()) {
            mScores->setFetchState(kMainMap, FetchState::FAILED);
        }
        onReady();
    });
}

void BackendState::reportNoConnection() {
    BackendDelegate::nsVyrNoConnection.emit([this] { onStarted(); });
}

void BackendState::onReady() {
    mReady = true;
    BackendDelegate::nsVyrReady.emit();
}

Property BackendState::defaultUserData() {
    Property data;
    BackendDelegate::defaultUserData.emit(data);
    return data;
}

// The fields that the game gives a new user, at the values that this player has reached.
Property BackendState::firstUserRecord(const std::string& account) {
    Property record = defaultUserData();
    for (auto& [key, value] : record) {
        value = UserProfile::getInstance()->get_Internal(key, value);
    }
    record.put("uid", account);
    return record;
}

} // namespace vyr
