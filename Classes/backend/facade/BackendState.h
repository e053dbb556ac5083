#pragma once

#include "backend/BackendDelegate.h"
#include "backend/net/RestToken.h"
#include "backend/records/Identity.h"
#include "backend/rest/RestStatus.h"

#include <memory>
#include <optional>

namespace vyr {

class FriendManager;
class InboxManager;
class OrderBook;
class PackageManager;
class RestApi;
class ScoreManager;
class ShopManager;
class User;
class Variant;

// Answers every request of BackendDelegate, from the current user's stores or through the server. It lives
// for the rest of the run, on the game thread. Each group of members below has a source file of its own.
class BackendState {
public:
    BackendState();
    ~BackendState();

private:
    using Strings = BackendDelegate::Strings;
    using Done = BackendDelegate::Done;

    static constexpr uint16_t kMainMap = 0;
    static constexpr const char* kCoinsKey = "ingameCoins";
    static constexpr const char* kCrystalsKey = "ingameMoney";

    // Wiring and shared helpers.
    template <class Signal, class Handler>
    void answer(Signal& request, Handler handler);
    void openStores(const User& user);
    static RestApi& api();
    static User* currentUser();
    static std::string currentAccount();
    // A reply counts only if it is good and the user who asked is still the current one.
    static bool isUsable(const RestStatus& status, const User* asker);
    static void finish(const Done& done, bool ok);
    static Completion<> printStatus(const char* prefix, const char* ending = "\n");

    // Start-up.
    void onStarting();
    void onStarted();
    void isReady(bool& ready);
    void openAccount(User* user, const RestToken& token, const std::optional<Identity>& toLink);
    void checkUpdate(int recreationsLeft);
    // Links the sign-in ids that the device knows to a user record that was made anew, then goes on.
    void relinkIdentities(const User& user, const std::function<void()>& then);
    void syncMainMap(const User* user, const Variant& result);
    void reportNoConnection();
    void onReady();
    static Property defaultUserData();
    static Property firstUserRecord(const std::string& account);

    // Accounts.
    void switchUser(const std::string& externalId, const Provider& provider);
    void signIn(const User* user, const Identity& identity, const RestToken& token);
    void linkIdentity(const User* user, const Identity& identity);
    void createAccount(const std::string& account, const Identity& identity);
    void adoptAccount(const std::string& account);
    void grantLinkBonus();
    void changeUser(const User& user);
    void deleteUser();

    // Updates from the server, and profile patches to it.
    void updateBatch(const Variant& result);
    void updateUser(const Property& fields);
    void updateSettings(const Property& settings);
    void updateProducts(const std::vector<Product>& products);
    void updatePurchases(const std::vector<Purchase>& purchases);
    void updateGifts(const std::vector<InboxGift>& gifts);
    void updateRequests(const std::vector<InboxRequest>& requests);
    void updatePackages(const std::vector<Package>& packages);
    void updateIdentities(const std::vector<Identity>& identities);
    void getPackages(std::vector<Package>& out);
    void patchUser(const Strings& keys);
    void patchUserFields(const Property& fields, bool relative);
    void patchUserCurrency(int coins, int money, bool relative);
    void sendFeedback(const Property& data, const Done& done);
    void sendAgeRange(const Property& data);

    // Levels.
    void getScore(uint16_t mapId, uint16_t level, Score& out);
    void getScores(uint16_t mapId, std::vector<Score>& out);
    void getScoreLastLevel(uint16_t mapId, uint16_t& level);
    void getScoreKeysCount(uint16_t mapId, uint16_t& count);
    void fetchScores(uint16_t mapId, const Done& done);
    void downloadScores(uint16_t mapId, const Done& done);
    void mergeScores(uint16_t mapId, const std::vector<Score>& incoming);
    void getHighScore(uint16_t mapId, uint16_t level, HighScore& out);
    void fetchHighScore(uint16_t mapId, uint16_t startLevel, uint16_t endLevel, const Done& done);
    void startLevel(uint16_t mapId, uint16_t level, Property fields);
    void winLevel(uint16_t mapId, uint16_t level, uint32_t score, uint16_t earned, Property fields);
    void getChallenge(uint16_t mapId, const BackendDelegate::ChallengeDone& done);
    void setChallenge(uint16_t mapId, const Property& data);

    // Inbox and friends.
    void fetchInbox(const Done& done);
    template <class Item, class Operation>
    void reportDecisions(const std::vector<Item>& changed, InboxStatus decision, Operation operation,
                         const char* logPrefix);
    void acceptInboxItems(const Strings& ids);
    void deleteInboxItems(const Strings& ids);
    void getInboxGifts(std::vector<InboxGift>& out, const Strings& types);
    void getInboxGiftsCount(uint16_t& count, const Strings& types);
    void getInboxRequests(std::vector<InboxRequest>& out, const Strings& types);
    void getInboxRequestsCount(uint16_t& count, const Strings& types);
    void sendGifts(const Strings& toIds, const std::string& type, uint32_t value);
    void sendRequests(const Strings& toIds, const std::string& type);
    void fetchFriends(const Provider& provider, const std::vector<SocialFriend>& socialFriends);
    void updateFriends(const std::vector<FriendProfile>& friends);
    void getFriends(std::vector<FriendProfile>& out);
    void getFriend(const std::string& id, FriendProfile& out);

    // Shop.
    void getProducts(std::vector<Product>& out);
    void getProduct(const std::string& productId, Product& out);
    void getPurchases(std::vector<Purchase>& out);
    void getPurchase(const std::string& productId, Purchase& out);
    void makePurchase(const PurchaseOrder& order);
    // The book is the one that keeps the order, if any.
    void sendOrder(const PurchaseOrder& order, const User* buyer, const std::string& account,
                   const std::weak_ptr<OrderBook>& book);
    PurchaseOrder::Status applyOrder(const PurchaseOrder& order);
    // What they stand for reaches the device with the user's values from the server.
    void resendLeftOverOrders(const User& user);
    void consumePurchase(const std::string& productId, int16_t quantity);

    std::unique_ptr<ScoreManager> mScores;
    std::unique_ptr<ShopManager> mShop;
    std::shared_ptr<OrderBook> mOrders;
    std::unique_ptr<InboxManager> mInbox;
    std::unique_ptr<PackageManager> mPackages; // the only store that outlasts a change of user
    std::unique_ptr<FriendManager> mFriends;
    bool mReady = false;
};

} // namespace vyr
