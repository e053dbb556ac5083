#pragma once

#include "backend/records/FriendProfile.h"
#include "backend/records/HighScore.h"
#include "backend/records/Inbox.h"
#include "backend/records/Package.h"
#include "backend/records/Product.h"
#include "backend/records/Property.h"
#include "backend/records/Provider.h"
#include "backend/records/Purchase.h"
#include "backend/records/PurchaseOrder.h"
#include "backend/records/Reward.h"
#include "backend/records/Score.h"

#include <sigc++/signal.h>

#include <functional>
#include <string>
#include <vector>

namespace vyr {

// The signals through which the game asks the backend client and hears from it, all on the game thread.
// A request with an out-parameter is answered before the emission returns. One that needs the server reports
// later, through its completion function (which may be empty) or a notification.
class BackendDelegate {
public:
    using Strings = std::vector<std::string>;
    using Done = std::function<void(bool ok)>;
    using ChallengeDone = std::function<void(const Property& data, bool ok)>;
    using Retry = std::function<void()>;
    template <class... Arguments>
    using Request = sigc::signal<void(Arguments...)>;
    template <class... Arguments>
    using Notification = sigc::signal<void(Arguments...)>;

    // Start-up. The first two are emitted by Backend::start.
    static Request<> nsVyrStarting;
    static Request<> nsVyrStarted;
    static Request<bool& /*ready*/> nsIsReady;
    static Notification<> nsVyrReady;
    static Notification<const Retry&> nsVyrNoConnection;
    // The game writes the first profile fields of a new user.
    static Notification<Property&> defaultUserData;

    // Accounts. A successful deletion goes on to switch to a fresh anonymous user.
    static Request<const std::string& /*externalId*/, const Provider&> switchUser;
    static Notification<bool /*ok*/> switchUserComplete;
    static Request<> deleteUser;
    static Notification<bool /*ok*/> deleteUserComplete;
    static Notification<> nsUserChanged;

    // Profile. Relative numbers are changes for the server to add.
    static Request<const Strings& /*keys*/> patchUser;
    static Request<const Property&, bool /*relative*/> patchUserFields;
    static Request<int /*coins*/, int /*money*/, bool /*relative*/> patchUserCurrency;

    // Scores and levels. The first argument is always the map.
    static Request<uint16_t, uint16_t /*level*/, Score&> getScore;
    static Request<uint16_t, std::vector<Score>&> getScores;
    static Request<uint16_t, uint16_t& /*level*/> getScoreLastLevel;
    static Request<uint16_t, uint16_t& /*count*/> getScoreKeysCount;
    static Request<uint16_t, const Done&> fetchScores;
    static Request<uint16_t, uint16_t /*level*/, HighScore&> getHighScore;
    static Request<uint16_t, uint16_t /*startLevel*/, uint16_t /*endLevel*/, const Done&> fetchHighScore;
    static Notification<> nsHighScoresUpdated;
    static Request<uint16_t, uint16_t /*level*/, Property> startLevel;
    static Request<uint16_t, uint16_t /*level*/, uint32_t /*score*/, uint16_t /*earned*/, Property> winLevel;

    // Inbox. The queries give pending items only, of any type when no types are named. Accepting and deleting
    // are local until the next fetch, which answers with nsInboxUpdated and never calls its completion.
    static Request<const Done&> fetchInbox;
    static Request<const Strings& /*ids*/> acceptInboxItems;
    static Request<const Strings& /*ids*/> deleteInboxItems;
    static Request<std::vector<InboxGift>&, const Strings& /*types*/> getInboxGifts;
    static Request<uint16_t& /*count*/, const Strings& /*types*/> getInboxGiftsCount;
    static Request<std::vector<InboxRequest>&, const Strings& /*types*/> getInboxRequests;
    static Request<uint16_t& /*count*/, const Strings& /*types*/> getInboxRequestsCount;
    static Request<const Strings& /*toIds*/, const std::string& /*type*/, uint32_t /*value*/> sendGifts;
    static Request<const Strings& /*toIds*/, const std::string& /*type*/> sendRequests;
    static Notification<> nsInboxUpdated;

    // Friends.
    static Request<const Provider&, const std::vector<SocialFriend>&> fetchFriends;
    static Request<std::vector<FriendProfile>&> getFriends;
    static Request<const std::string& /*corvexId*/, FriendProfile&> getFriend;
    static Notification<> nsFriedsUpdated;

    // Catalogue and owned items.
    static Request<std::vector<Product>&> getProducts;
    static Request<const std::string& /*productId*/, Product&> getProduct;
    static Request<std::vector<Purchase>&> getPurchases;
    static Request<const std::string& /*productId*/, Purchase&> getPurchase;
    static Notification<> nsProductsUpdated;
    static Notification<> nsPurchasesUpdated;

    // Orders. The game validates an order, and later applies it and lists what the user now owns.
    // Every order ends in exactly one purchaseCompleted.
    static Request<const PurchaseOrder&> makePurchase;
    static Request<const std::string& /*productId*/, int16_t /*quantity*/> consumePurchase;
    static Notification<const PurchaseOrder&, PurchaseOrder::Status&> purchaseValidate;
    static Notification<uint64_t /*orderId*/> purchaseProcessing;
    static Notification<const PurchaseOrder&, PurchaseOrder::Status&, std::vector<Purchase>&> purchaseProcess;
    static Notification<uint64_t /*orderId*/, const PurchaseOrder::Status&> purchaseCompleted;

    // Content, events and reports.
    static Request<std::vector<Package>&> getPackages;
    static Request<uint16_t /*mapId*/, const ChallengeDone&> getChallenge;
    static Request<uint16_t /*mapId*/, const Property&> setChallenge;
    static Request<const Property&, const Done&> sendFeedback;
    static Request<const Property&> sendAgeRange;
    static Notification<const Reward&> nsSystemReward;
};

} // namespace vyr
