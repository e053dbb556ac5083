#pragma once

#include "backend/net/RestClient.h"
#include "backend/records/HighScore.h"
#include "backend/records/PurchaseOrder.h"
#include "backend/rest/RestStatus.h"
#include "backend/rest/Variant.h"

#include <sigc++/trackable.h>

#include <string>
#include <vector>

namespace vyr {

// One operation for each endpoint of the backend. Each acts for the account that it is given, returns at
// once, and later calls its completion, which may be empty. Game thread only.
class RestApi : public sigc::trackable {
public:
    using Strings = std::vector<std::string>;

    static RestApi* getInstance();

    // Scores and levels.
    void getScores(const std::string& userId, uint16_t mapId, const Completion<std::vector<Score>>& done);
    void putScores(const std::string& userId, uint16_t mapId, const std::vector<Score>& scores,
                   const Completion<>& done, bool queued);
    void getScoresChecksum(const std::string& userId, uint16_t mapId, const Completion<std::string>& done);
    void getHighScore(const std::string& userId, uint16_t mapId, uint16_t startLevel, uint16_t endLevel,
                      uint16_t userCount, const Strings& friendIds,
                      const Completion<std::vector<HighScore>>& done);
    void startLevel(const std::string& userId, uint16_t mapId, uint16_t level, const Property& fields,
                    const Completion<>& done);
    void winLevel(const std::string& userId, uint16_t mapId, uint16_t level, const Property& fields,
                  const Completion<>& done);

    // The shop.
    void getProducts(const std::string& userId,
                     const Completion<std::vector<Product>, std::vector<Purchase>>& done);
    void useProducts(const std::string& userId, const Strings& productIds, const Completion<>& done);
    // The flag tells an order that the server had credited before, under the same id.
    void makePurchase(const std::string& userId, const PurchaseOrder& order,
                      const Completion<PurchaseOrder::Status, bool>& done);

    // The user's record.
    void postUser(const std::string& userId, const Property& fields, const Completion<Property>& done);
    void getUserData(const std::string& userId, const Completion<Property>& done);
    void getUserChecksum(const std::string& userId, const Completion<std::string>& done);
    void patchUserData(const std::string& userId, const Property& fields, const Completion<>& done);
    void mergeUser(const std::string& userId, const std::string& otherUserId, const Property& fields,
                   const Completion<>& done);
    void deleteUser(const std::string& userId, int64_t delaySeconds, const Completion<>& done);
    void postAgeVerification(const std::string& userId, const Property& fields, const Completion<>& done);
    void getSettings(const std::string& userId, const Completion<Property>& done);

    // Identities: the user's own, a new link, and a search for other people's.
    void getIdentity(const std::string& userId, const Completion<std::vector<Identity>>& done);
    void setIdentity(const std::string& userId, const Identity& identity, const Completion<>& done);
    void getIdentities(const std::string& userId, const Provider& provider, const Strings& externalIds,
                       const Completion<std::vector<Identity>>& done);

    // The inbox.
    void getGifts(const std::string& userId, const Completion<std::vector<InboxGift>>& done);
    void postGifts(const std::string& userId, const std::vector<InboxGift>& gifts, const Completion<>& done);
    void acceptGifts(const std::string& userId, const std::vector<InboxGift>& gifts,
                     const Completion<>& done);
    void deleteGifts(const std::string& userId, const std::vector<InboxGift>& gifts,
                     const Completion<>& done);
    void getRequests(const std::string& userId, const Completion<std::vector<InboxRequest>>& done);
    void postRequests(const std::string& userId, const std::vector<InboxRequest>& requests,
                      const Completion<>& done);
    void acceptRequests(const std::string& userId, const std::vector<InboxRequest>& requests,
                        const Completion<>& done);
    void deleteRequests(const std::string& userId, const std::vector<InboxRequest>& requests,
                        const Completion<>& done);

    // Events, feedback and content.
    void getChallenge(const std::string& userId, uint16_t mapId, const Completion<Property>& done);
    void patchChallenge(const std::string& userId, uint16_t mapId, const Property& fields,
                        const Completion<>& done);
    void postFeedback(const std::string& userId, const Property& fields, const Completion<>& done);
    void getUpdates(const std::string& userId, const std::string& lastUpdateId,
                    const Completion<std::vector<Package>>& done);

    // Several sections of the user's state in one exchange; the mask is made of Variant::Field bits.
    void getBatch(const std::string& userId, uint32_t fields, const Completion<Variant>& done);

private:
    RestApi();

    // Whatever the outcome, the request's own reply handler makes sense of it.
    void onRequestSuccess(RestClient::NetContext* context);
    void onRequestError(RestClient::NetContext* context);
    void onRequestAborted(RestClient::NetContext* context);
    // Replies are too small for their progress to be shown.
    void onRequestProgress(RestClient::NetContext*, unsigned long /*received*/, unsigned long /*expected*/) {}
};

} // namespace vyr
