#pragma once

#include "backend/net/RestClient.h"
#include "backend/records/HighScore.h"
#include "backend/records/PurchaseOrder.h"
#include "backend/rest/RestStatus.h"
#include "backend/rest/Variant.h"

#include <concepts>
#include <string>
#include <vector>

namespace vyr {

// The reply handlers, one for each operation of RestApi. Each turns a finished exchange into records and a
// status, and calls the request's completion function with them. None of them keeps anything, and none
// throws, unless the request carries a completion of other arguments than the handler's, which only a request
// made by hand can.
class RestProcessor {
public:
    using NetContext = RestClient::NetContext;

    // What the HTTP code alone says. SUCCESS only means that the reply is worth reading.
    static RestStatus getRestStatus(const NetContext* context, bool head);

    static void getScores(NetContext* context);
    static void headScores(NetContext* context);
    static void processGetHighScores(NetContext* context);
    static void putScores(NetContext* context);
    static void processStartLevel(NetContext* context);
    static void processWinLevel(NetContext* context);

    static void processGetProducts(NetContext* context);
    static void processUseProducts(NetContext* context);
    static void processMakePurchase(NetContext* context);

    static void postUser(NetContext* context);
    static void processGetUserData(NetContext* context);
    static void processGetUserChecksum(NetContext* context);
    static void patchUserData(NetContext* context);
    static void processMergeUser(NetContext* context);
    static void deleteUser(NetContext* context);
    static void postAgeVerification(NetContext* context);
    static void getSettings(NetContext* context);

    static void getIdentity(NetContext* context);
    static void getIdentities(NetContext* context);
    static void setIdentity(NetContext* context);

    static void getGifts(NetContext* context);
    static void postGifts(NetContext* context);
    static void acceptGifts(NetContext* context);
    static void deleteGifts(NetContext* context);
    static void getRequests(NetContext* context);
    static void postRequests(NetContext* context);
    static void acceptRequests(NetContext* context);
    static void deleteRequests(NetContext* context);

    static void getChallenge(NetContext* context);
    static void patchChallenge(NetContext* context);
    static void postFeedback(NetContext* context);
    static void processGetUpdates(NetContext* context);
    static void getBatch(NetContext* context);
};

using ReplyHandler = void (*)(RestClient::NetContext*);

// What a handler hands its request's completion before the status. A request goes out only with a completion
// of these arguments, and its handler can hand on no others, so that the two cannot differ in a build.
template <ReplyHandler Handler>
struct Replies;

template <class... Results>
struct RepliesWith {
    using Completion = vyr::Completion<Results...>;
    using Delegate = RestClient::CallbackDelegate<Results..., RestStatus>;
};

// A completion that this handler can call.
template <ReplyHandler Handler, class Done>
concept Completes = std::same_as<Done, typename Replies<Handler>::Completion>;

// clang-format off
template <> struct Replies<RestProcessor::getScores> : RepliesWith<std::vector<Score>> {};
template <> struct Replies<RestProcessor::headScores> : RepliesWith<std::string> {};
template <> struct Replies<RestProcessor::processGetHighScores> : RepliesWith<std::vector<HighScore>> {};
template <> struct Replies<RestProcessor::putScores> : RepliesWith<> {};
template <> struct Replies<RestProcessor::processStartLevel> : RepliesWith<> {};
template <> struct Replies<RestProcessor::processWinLevel> : RepliesWith<> {};
template <> struct Replies<RestProcessor::processGetProducts>
    : RepliesWith<std::vector<Product>, std::vector<Purchase>> {};
template <> struct Replies<RestProcessor::processUseProducts> : RepliesWith<> {};
// The flag tells an order that the server had carried out before, under the same id.
template <> struct Replies<RestProcessor::processMakePurchase> : RepliesWith<PurchaseOrder::Status, bool> {};
template <> struct Replies<RestProcessor::postUser> : RepliesWith<Property> {};
template <> struct Replies<RestProcessor::processGetUserData> : RepliesWith<Property> {};
template <> struct Replies<RestProcessor::processGetUserChecksum> : RepliesWith<std::string> {};
template <> struct Replies<RestProcessor::patchUserData> : RepliesWith<> {};
template <> struct Replies<RestProcessor::processMergeUser> : RepliesWith<> {};
template <> struct Replies<RestProcessor::deleteUser> : RepliesWith<> {};
template <> struct Replies<RestProcessor::postAgeVerification> : RepliesWith<> {};
template <> struct Replies<RestProcessor::getSettings> : RepliesWith<Property> {};
template <> struct Replies<RestProcessor::getIdentity> : RepliesWith<std::vector<Identity>> {};
template <> struct Replies<RestProcessor::getIdentities> : RepliesWith<std::vector<Identity>> {};
template <> struct Replies<RestProcessor::setIdentity> : RepliesWith<> {};
template <> struct Replies<RestProcessor::getGifts> : RepliesWith<std::vector<InboxGift>> {};
template <> struct Replies<RestProcessor::postGifts> : RepliesWith<> {};
template <> struct Replies<RestProcessor::acceptGifts> : RepliesWith<> {};
template <> struct Replies<RestProcessor::deleteGifts> : RepliesWith<> {};
template <> struct Replies<RestProcessor::getRequests> : RepliesWith<std::vector<InboxRequest>> {};
template <> struct Replies<RestProcessor::postRequests> : RepliesWith<> {};
template <> struct Replies<RestProcessor::acceptRequests> : RepliesWith<> {};
template <> struct Replies<RestProcessor::deleteRequests> : RepliesWith<> {};
template <> struct Replies<RestProcessor::getChallenge> : RepliesWith<Property> {};
template <> struct Replies<RestProcessor::patchChallenge> : RepliesWith<> {};
template <> struct Replies<RestProcessor::postFeedback> : RepliesWith<> {};
template <> struct Replies<RestProcessor::processGetUpdates> : RepliesWith<std::vector<Package>> {};
template <> struct Replies<RestProcessor::getBatch> : RepliesWith<Variant> {};
// clang-format on

} // namespace vyr
