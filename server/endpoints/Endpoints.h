#pragma once

#include "server/Content.h"
#include "server/Server.h"

namespace server {

/// All that an endpoint needs to answer one request. It runs inside the request's transaction.
struct Call {
    const Options& options;
    const Content& content;
    const std::string& address;
    Books& books;
    const Request& request;
    std::int64_t now = 0;
    /// The bearer's account; empty for the token endpoints.
    std::string account;
    /// The values of the route's placeholders, by name.
    Fields path;

    int pathNumber(const std::string& name) const {
        return static_cast<int>(parseNumber(path.at(name), kMax16));
    }
};

/// The text after "<scheme> " in the request's authorization; refuses any other scheme.
std::string credentialOf(const Request& request, std::string_view scheme);
/// Refuses an unknown provider, and an id that could not stand in a path.
Identity checkedIdentity(std::string provider, std::string externalId);
/// The header that tells the client where the player is.
Fields countryHeader(const Call& call);
/// A level start uses up one of each owned booster that lasts for one level.
void spendSingleUseBoosters(const Call& call);

// Tokens.cpp
Reply postToken(const Call& call);
Reply postRefreshToken(const Call& call);

// Users.cpp
Reply postUser(const Call& call);
Reply getUser(const Call& call);
Reply patchUser(const Call& call);
Reply deleteUser(const Call& call);
Reply getIdentities(const Call& call);
Reply postIdentity(const Call& call);
Reply searchIdentities(const Call& call);
Reply postFeedback(const Call& call);
Reply postAgeVerification(const Call& call);

// Levels.cpp
Reply getScores(const Call& call);
Reply putScores(const Call& call);
Reply getHighScores(const Call& call);
Reply startLevel(const Call& call);
Reply winLevel(const Call& call);
Reply getChallenge(const Call& call);
Reply patchChallenge(const Call& call);

// Shop.cpp
Reply getProducts(const Call& call);
Reply useProducts(const Call& call);
Reply purchase(const Call& call);

// Inbox.cpp
Reply getGifts(const Call& call);
Reply postGifts(const Call& call);
Reply acceptGifts(const Call& call);
Reply deleteGifts(const Call& call);
Reply getRequests(const Call& call);
Reply postRequests(const Call& call);
Reply acceptRequests(const Call& call);
Reply deleteRequests(const Call& call);

// Settings.cpp
Reply getSettings(const Call& call);
Reply getUpdates(const Call& call);

} // namespace server
