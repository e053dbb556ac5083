/*
 * Connects the signals of BackendDelegate to the methods of BackendState and opens the stores that
 * those methods read. A request goes through answer, which drops it while mScores is null and
 * otherwise calls the method with the emitter's own arguments. openStores replaces the stores of
 * one user with those of another, so a reply that arrives late has to be checked with isUsable
 * before it touches them. The small helpers at the end are shared by the other groups of methods.
 */
#include "backend/facade/BackendState.h"

#include "backend/Text.h"
#include "backend/rest/RestApi.h"
#include "backend/storage/UserManager.h"
#include "backend/storage/UserProfile.h"
#include "backend/stores/FriendManager.h"
#include "backend/stores/InboxManager.h"
#include "backend/stores/OrderBook.h"
#include "backend/stores/PackageManager.h"
#include "backend/stores/ScoreManager.h"
#include "backend/stores/ShopManager.h"

namespace vyr {

// A request that comes before the stores are open is ignored.
template <class Signal, class Handler>
void BackendState::answer(Signal& request, Handler handler) {
    // The arguments reach the handler as lvalues, so a method with an out parameter writes
    // straight into the variable that the emitter passed. The lambda keeps `this`, so the object
    // must outlive the connection.
    request.connect([this, handler](auto&&... arguments) {
        if (mScores) {
            (this->*handler)(arguments...);
        }
    });
}

BackendState::BackendState() {
    // Start-up and the readiness question bypass answer, because they must work while no store
    // exists yet.
    BackendDelegate::nsVyrStarting.connect([this] { onStarting(); });
    answer(BackendDelegate::nsVyrStarted, &BackendState::onStarted);
    BackendDelegate::nsIsReady.connect([this](bool& ready) { isReady(ready); });
    answer(BackendDelegate::switchUser, &BackendState::switchUser);
    answer(BackendDelegate::deleteUser, &BackendState::deleteUser);
    answer(BackendDelegate::patchUser, &BackendState::patchUser);
    answer(BackendDelegate::sendAgeRange, &BackendState::sendAgeRange);
    answer(BackendDelegate::patchUserFields, &BackendState::patchUserFields);
    answer(BackendDelegate::patchUserCurrency, &BackendState::patchUserCurrency);
    answer(BackendDelegate::sendFeedback, &BackendState::sendFeedback);
    answer(BackendDelegate::getChallenge, &BackendState::getChallenge);
    answer(BackendDelegate::setChallenge, &BackendState::setChallenge);
    answer(BackendDelegate::getPackages, &BackendState::getPackages);
    answer(BackendDelegate::getPurchases, &BackendState::getPurchases);
    answer(BackendDelegate::getProducts, &BackendState::getProducts);
    answer(BackendDelegate::getPurchase, &BackendState::getPurchase);
    answer(BackendDelegate::getProduct, &BackendState::getProduct);
    answer(BackendDelegate::makePurchase, &BackendState::makePurchase);
    answer(BackendDelegate::consumePurchase, &BackendState::consumePurchase);
    answer(BackendDelegate::getScore, &BackendState::getScore);
    answer(BackendDelegate::getScores, &BackendState::getScores);
    answer(BackendDelegate::getScoreLastLevel, &BackendState::getScoreLastLevel);
    answer(BackendDelegate::getScoreKeysCount, &BackendState::getScoreKeysCount);
    answer(BackendDelegate::fetchScores, &BackendState::fetchScores);
    answer(BackendDelegate::getHighScore, &BackendState::getHighScore);
    answer(BackendDelegate::fetchHighScore, &BackendState::fetchHighScore);
    answer(BackendDelegate::fetchFriends, &BackendState::fetchFriends);
    answer(BackendDelegate::getFriends, &BackendState::getFriends);
    answer(BackendDelegate::getFriend, &BackendState::getFriend);
    answer(BackendDelegate::fetchInbox, &BackendState::fetchInbox);
    answer(BackendDelegate::acceptInboxItems, &BackendState::acceptInboxItems);
    answer(BackendDelegate::deleteInboxItems, &BackendState::deleteInboxItems);
    answer(BackendDelegate::getInboxGifts, &BackendState::getInboxGifts);
    answer(BackendDelegate::getInboxGiftsCount, &BackendState::getInboxGiftsCount);
    answer(BackendDelegate::sendGifts, &BackendState::sendGifts);
    answer(BackendDelegate::getInboxRequests, &BackendState::getInboxRequests);
    answer(BackendDelegate::getInboxRequestsCount, &BackendState::getInboxRequestsCount);
    answer(BackendDelegate::sendRequests, &BackendState::sendRequests);
    answer(BackendDelegate::startLevel, &BackendState::startLevel);
    answer(BackendDelegate::winLevel, &BackendState::winLevel);
}

// Defined here and not in the header, because unique_ptr needs the complete store types to destroy
// them and the header only declares them.
BackendState::~BackendState() = default;

// Each assignment destroys the store of the user before, so no pointer into a store may be held
// across this call. mPackages is left alone. Replies to orders hold mOrders weakly and cope with a
// book that is gone.
void BackendState::openStores(const User& user) {
    const std::string userId = user.getUserId();
    mScores = std::make_unique<ScoreManager>(userId);
    mShop = std::make_unique<ShopManager>(userId);
    mOrders = OrderBook::open(userId);
    mInbox = std::make_unique<InboxManager>(userId);
    mFriends = std::make_unique<FriendManager>(userId);
    UserProfile::load(userId);
    // Comes last because it reads the order book that was opened above.
    resendLeftOverOrders(user);
}

RestApi& BackendState::api() {
    return *RestApi::getInstance();
}

User* BackendState::currentUser() {
    return UserManager::getInstance()->getCurrentUser();
}

// Needs a current user, since the pointer is used without a check.
std::string BackendState::currentAccount() {
    return currentUser()->getCorvexId();
}

// Compares User pointers: if A asks and B is current when the reply comes, the reply is dropped
// even with SUCCESS.
bool BackendState::isUsable(const RestStatus& status, const User* asker) {
    return status == RestStatus::SUCCESS && asker == currentUser();
}

// An empty callback is allowed, so callers need not test for one.
void BackendState::finish(const Done& done, bool ok) {
    if (done) {
        done(ok);
    }
}

// The lambda keeps the two pointers and not their text, so both must still be valid when the reply
// comes. String literals, as the callers pass, meet this.
Completion<> BackendState::printStatus(const char* prefix, const char* ending) {
    return [prefix, ending](const RestStatus& status) { print(prefix + toString(status) + ending); };
}

} // namespace vyr
