#pragma once

#include "backend/net/RestClient.h"
#include "backend/rest/RestStatus.h"

namespace vyr {

// The reply handlers, one for each operation of RestApi. Each turns a finished exchange into records and a
// status, and calls the request's completion function with them. None of them throws or keeps anything.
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

} // namespace vyr
