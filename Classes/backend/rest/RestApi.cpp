/*
 * Turns each backend operation into an HTTP request and hands it to the RestClient singleton. A
 * public method describes its call in a Request, and send() moves that into a NetContext along
 * with a reply handler from RestProcessor and the caller's completion. When the client later
 * signals success, an error or an abort, a slot of this class runs processResponse() on that same
 * context. The constructor connects these slots, so they are in place before the first request can
 * go out through the instance.
 */
#include "backend/rest/RestApi.h"

#include "backend/Text.h"
#include "backend/net/NetContext.h"
#include "backend/rest/RestBodies.h"
#include "backend/rest/RestProcessor.h"
#include "utils/Base64.h"

#include <fmt/format.h>
#include <sigc++/functors/mem_fun.h>

namespace vyr {
namespace {

using enum HttpMethod;
using NetContext = RestClient::NetContext;

// Replaces the default timeout for putScores, mergeUser and deleteUser.
constexpr int64_t kLongTimeout = 60;
// Goes out with getProducts. The exchange rates come in pairs, such as 10 and its inverse 0.1, so
// a change to one of a pair needs the matching change to the other.
constexpr const char* kCurrencyInfo =
    R"({"user_currency":"USD","currency_exchange":10,"currency_exchange_inverse":0.1,)"
    R"("usd_exchange":1,"usd_exchange_inverse":1,"currency_offset":100})";

// The operations fill this with designated initialisers, which must follow the order of
// declaration. Moving a field therefore breaks the calls that name it, while a field left out
// keeps its default: no header, no body, not queued, no id of its own.
struct Request {
    HttpMethod method;
    std::string path;
    std::string header;
    std::string body;
    bool queued = false;        // kept for later when it cannot be delivered
    std::optional<uint64_t> id; // the request's own, which the server recognises when it comes again
    int64_t timeout = NetContext::kDefaultTimeout;
};

// A request goes out only with a completion that takes what its reply handler hands on.
template <ReplyHandler Handler, class Done>
requires Completes<Handler, Done>
void send(const std::string& userId, const Done& done, Request request) {
    auto context = std::make_unique<NetContext>(request.method);
    // Only makePurchase supplies an id. For the other operations setId() is not called at all.
    if (request.id) {
        context->setId(*request.id);
    }
    context->setUserId(userId);
    context->setTimeout(request.timeout);
    context->setCacheEnabled(request.queued);
    context->setPath(std::move(request.path));
    context->setData(std::move(request.body));
    // The text is a whole header line, name and value together, as in "Friends: [...]". Empty
    // means that the request adds none.
    if (!request.header.empty()) {
        context->addHeader(std::move(request.header));
    }
    // The handler is a template argument, so the compiler can derive the matching Delegate type
    // below from it. A completion with the wrong parameters is refused at compile time by the
    // constraint above.
    context->setProcessor(Handler);
    // This test is what lets callers pass an empty completion: the reply handler is still set, but
    // the context gets no callback.
    if (done) {
        context->setCallback(std::make_unique<typename Replies<Handler>::Delegate>(done));
    }
    RestClient::getInstance()->send(context);
}

// Encodes the user id only. The rest is appended as it stands, so a caller that puts free text
// there must encode it first, as mergeUser does. User "42" with "/gifts" gives "/users/42/gifts".
std::string userPath(const std::string& userId, const std::string& rest = {}) {
    return "/users/" + percentEncode(userId) + rest;
}

// For user "42", map 3 and "/levels" this gives "/users/42/maps/3/levels". The rest is passed as
// an argument, not as part of the format string, so braces in it would do no harm.
std::string mapPath(const std::string& userId, uint16_t mapId, const std::string& rest) {
    return userPath(userId, fmt::format("/maps/{}{}", mapId, rest));
}

// Serves gifts and requests alike, since it needs nothing but an id member. The order and
// duplicates are kept, and an empty list becomes "[]".
template <class Item>
std::string idsOf(const std::vector<Item>& items) {
    std::vector<std::string> ids;
    ids.reserve(items.size());
    for (const Item& item : items) {
        ids.push_back(item.id);
    }
    return body::ids(ids);
}

} // namespace

// The instance is built on the first call, and with it the signal connections, so they are made
// exactly once however often this is called.
RestApi* RestApi::getInstance() {
    static RestApi instance;
    return &instance;
}

// The signals belong to the RestClient class, not to one request, so four connections cover all
// requests. Because RestApi is a sigc::trackable, sigc++ drops them when the object is destroyed.
RestApi::RestApi() {
    RestClient::onRequestSuccess.connect(sigc::mem_fun(*this, &RestApi::onRequestSuccess));
    RestClient::onRequestProgress.connect(sigc::mem_fun(*this, &RestApi::onRequestProgress));
    RestClient::onRequestError.connect(sigc::mem_fun(*this, &RestApi::onRequestError));
    RestClient::onRequestAborted.connect(sigc::mem_fun(*this, &RestApi::onRequestAborted));
}

// No table of pending requests is needed here: the context has carried its reply handler and
// callback since send(). The slots for errors and aborts do the same, so that a failed request
// reaches its handler too.
void RestApi::onRequestSuccess(NetContext* context) {
    context->processResponse();
}

void RestApi::onRequestError(NetContext* context) {
    context->processResponse();
}

void RestApi::onRequestAborted(NetContext* context) {
    context->processResponse();
}

// Like the other reads in this class, this one is not queued: if it cannot be delivered, it is not
// kept for later.
void RestApi::getScores(const std::string& userId, uint16_t mapId,
                        const Completion<std::vector<Score>>& done) {
    send<RestProcessor::getScores>(userId, done, {.method = GET, .path = mapPath(userId, mapId, "/levels")});
}

// The one operation that leaves the choice of queueing to its caller; the others fix it
// themselves.
void RestApi::putScores(const std::string& userId, uint16_t mapId, const std::vector<Score>& scores,
                        const Completion<>& done, bool queued) {
    send<RestProcessor::putScores>(userId, done,
                                   {.method = PUT,
                                    .path = mapPath(userId, mapId, "/levels"),
                                    .body = body::scores(scores),
                                    .queued = queued,
                                    .timeout = kLongTimeout});
}

// Asks for the same path as getScores, but with HEAD. Such a reply has no body by the HTTP
// standard, so the checksum has to come from its headers, and the scores themselves are not
// transferred.
void RestApi::getScoresChecksum(const std::string& userId, uint16_t mapId,
                                const Completion<std::string>& done) {
    send<RestProcessor::headScores>(userId, done,
                                    {.method = HEAD, .path = mapPath(userId, mapId, "/levels")});
}

void RestApi::getHighScore(const std::string& userId, uint16_t mapId, uint16_t startLevel, uint16_t endLevel,
                           uint16_t userCount, const Strings& friendIds,
                           const Completion<std::vector<HighScore>>& done) {
    // The query string travels as the rest of the map path. The values are unsigned numbers and so
    // need no encoding: levels 1 to 20 with 3 users give
    // "/high-scores?startLevel=1&endLevel=20&userCount=3".
    const std::string query =
        fmt::format("/high-scores?startLevel={}&endLevel={}&userCount={}", startLevel, endLevel, userCount);
    // The friends' ids go into a header as a JSON array, since this GET carries no body. With no
    // friends the header is still sent, as "Friends: []".
    send<RestProcessor::processGetHighScores>(
        userId, done,
        {.method = GET, .path = mapPath(userId, mapId, query), .header = "Friends: " + body::ids(friendIds)});
}

// Map and level are named by the path alone, so they need not be among the fields. Being queued,
// the report is kept when it cannot be delivered.
void RestApi::startLevel(const std::string& userId, uint16_t mapId, uint16_t level, const Property& fields,
                         const Completion<>& done) {
    send<RestProcessor::processStartLevel>(
        userId, done,
        {.method = PUT,
         .path = mapPath(userId, mapId, fmt::format("/levels/{}/start", level)),
         .body = fields.to_json(),
         .queued = true});
}

// Differs from startLevel in the last part of the path and in the reply handler. Level 12 of map 0
// ends in "/maps/0/levels/12/win".
void RestApi::winLevel(const std::string& userId, uint16_t mapId, uint16_t level, const Property& fields,
                       const Completion<>& done) {
    send<RestProcessor::processWinLevel>(
        userId, done,
        {.method = PUT,
         .path = mapPath(userId, mapId, fmt::format("/levels/{}/win", level)),
         .body = fields.to_json(),
         .queued = true});
}

void RestApi::getProducts(const std::string& userId,
                          const Completion<std::vector<Product>, std::vector<Purchase>>& done) {
    // Base64 turns the JSON with its quotes, braces and commas into plain characters that fit a
    // header line. One reply serves both parts of the completion, the products and the purchases.
    send<RestProcessor::processGetProducts>(userId, done,
                                            {.method = GET,
                                             .path = userPath(userId, "/products"),
                                             .header = "currencyInfo: " + base64_encode(kCurrencyInfo)});
}

// The list is sent as given: an id that occurs twice is written twice, as nothing on the way
// removes duplicates.
void RestApi::useProducts(const std::string& userId, const Strings& productIds, const Completion<>& done) {
    send<RestProcessor::processUseProducts>(userId, done,
                                            {.method = POST,
                                             .path = userPath(userId, "/products/use"),
                                             .body = body::ids(productIds),
                                             .queued = true});
}

void RestApi::makePurchase(const std::string& userId, const PurchaseOrder& order,
                           const Completion<PurchaseOrder::Status, bool>& done) {
    // body::order() does not write the order's id, so the id field here is the only way it gets
    // into the request. Without it, an order sent again would no longer carry the id by which the
    // server recognises it. The receipt and identified members are not sent by this call either.
    send<RestProcessor::processMakePurchase>(userId, done,
                                             {.method = POST,
                                              .path = userPath(userId, "/products/purchase"),
                                              .body = body::order(order),
                                              .queued = true,
                                              .id = order.orderId});
}

// The path names no user. The id reaches the context only through setUserId() in send().
void RestApi::postUser(const std::string& userId, const Property& fields, const Completion<Property>& done) {
    send<RestProcessor::postUser>(
        userId, done, {.method = POST, .path = "/users", .body = fields.to_json(), .queued = true});
}

void RestApi::getUserData(const std::string& userId, const Completion<Property>& done) {
    send<RestProcessor::processGetUserData>(userId, done, {.method = GET, .path = userPath(userId)});
}

// The HEAD counterpart of getUserData on the same path, as getScoresChecksum is to getScores.
void RestApi::getUserChecksum(const std::string& userId, const Completion<std::string>& done) {
    send<RestProcessor::processGetUserChecksum>(userId, done, {.method = HEAD, .path = userPath(userId)});
}

void RestApi::patchUserData(const std::string& userId, const Property& fields, const Completion<>& done) {
    send<RestProcessor::patchUserData>(
        userId, done, {.method = PATCH, .path = userPath(userId), .body = fields.to_json(), .queued = true});
}

// The two ids have different places: userId opens the path and otherUserId ends it, so swapping
// them changes the request. The second is encoded here because userPath() encodes only the first.
// The merge is not queued.
void RestApi::mergeUser(const std::string& userId, const std::string& otherUserId, const Property& fields,
                        const Completion<>& done) {
    send<RestProcessor::processMergeUser>(userId, done,
                                          {.method = POST,
                                           .path = userPath(userId, "/merge/" + percentEncode(otherUserId)),
                                           .body = fields.to_json(),
                                           .timeout = kLongTimeout});
}

// The account to delete is named in the body and not in the path. The delay is passed on
// unchanged, without a range check, and the request is not queued.
void RestApi::deleteUser(const std::string& userId, int64_t delaySeconds, const Completion<>& done) {
    send<RestProcessor::deleteUser>(userId, done,
                                    {.method = DELETE,
                                     .path = "/users",
                                     .body = body::deletion(userId, delaySeconds),
                                     .timeout = kLongTimeout});
}

void RestApi::postAgeVerification(const std::string& userId, const Property& fields,
                                  const Completion<>& done) {
    send<RestProcessor::postAgeVerification>(userId, done,
                                             {.method = POST,
                                              .path = userPath(userId, "/a-verification"),
                                              .body = fields.to_json(),
                                              .queued = true});
}

void RestApi::getSettings(const std::string& userId, const Completion<Property>& done) {
    send<RestProcessor::getSettings>(userId, done, {.method = GET, .path = userPath(userId, "/settings")});
}

void RestApi::getIdentity(const std::string& userId, const Completion<std::vector<Identity>>& done) {
    send<RestProcessor::getIdentity>(userId, done, {.method = GET, .path = userPath(userId, "/identities")});
}

// Unlike most other writes to the user's own paths, a new link is not queued, so it is not kept
// when it cannot be delivered.
void RestApi::setIdentity(const std::string& userId, const Identity& identity, const Completion<>& done) {
    send<RestProcessor::setIdentity>(
        userId, done,
        {.method = POST, .path = userPath(userId, "/identities"), .body = body::identityLink(identity)});
}

// A search, yet sent as POST, because the ids travel in the body. Ids that are not all digits are
// dropped there; if none is left, the request still goes out with an empty array.
void RestApi::getIdentities(const std::string& userId, const Provider& provider, const Strings& externalIds,
                            const Completion<std::vector<Identity>>& done) {
    send<RestProcessor::getIdentities>(userId, done,
                                       {.method = POST,
                                        .path = fmt::format("/identities/{}/search", provider.getKey()),
                                        .body = body::identitySearch(externalIds)});
}

void RestApi::getGifts(const std::string& userId, const Completion<std::vector<InboxGift>>& done) {
    send<RestProcessor::getGifts>(userId, done, {.method = GET, .path = userPath(userId, "/gifts")});
}

// The path names no user, so the sender is written into the body with each gift. If no gift has a
// receiver, the request is still sent, with "[]" as its body.
void RestApi::postGifts(const std::string& userId, const std::vector<InboxGift>& gifts,
                        const Completion<>& done) {
    send<RestProcessor::postGifts>(userId, done,
                                   {.method = POST, .path = "/gifts", .body = body::gifts(userId, gifts)});
}

// Only the ids of the gifts are used; their other fields may hold anything. Accepting is queued,
// whereas deleteGifts, which builds the same kind of body, is not.
void RestApi::acceptGifts(const std::string& userId, const std::vector<InboxGift>& gifts,
                          const Completion<>& done) {
    send<RestProcessor::acceptGifts>(
        userId, done,
        {.method = POST, .path = userPath(userId, "/gifts/accept"), .body = idsOf(gifts), .queued = true});
}

void RestApi::deleteGifts(const std::string& userId, const std::vector<InboxGift>& gifts,
                          const Completion<>& done) {
    send<RestProcessor::deleteGifts>(
        userId, done, {.method = DELETE, .path = userPath(userId, "/gifts"), .body = idsOf(gifts)});
}

void RestApi::getRequests(const std::string& userId, const Completion<std::vector<InboxRequest>>& done) {
    send<RestProcessor::getRequests>(userId, done, {.method = GET, .path = userPath(userId, "/requests")});
}

// Works as postGifts does: the sender goes into the body, and requests without a receiver are left
// out of it.
void RestApi::postRequests(const std::string& userId, const std::vector<InboxRequest>& requests,
                           const Completion<>& done) {
    send<RestProcessor::postRequests>(
        userId, done, {.method = POST, .path = "/requests", .body = body::requests(userId, requests)});
}

void RestApi::acceptRequests(const std::string& userId, const std::vector<InboxRequest>& requests,
                             const Completion<>& done) {
    send<RestProcessor::acceptRequests>(userId, done,
                                        {.method = POST,
                                         .path = userPath(userId, "/requests/accept"),
                                         .body = idsOf(requests),
                                         .queued = true});
}

// A DELETE with a body: the path covers the user's requests as a whole, and the list of ids tells
// which of them are meant.
void RestApi::deleteRequests(const std::string& userId, const std::vector<InboxRequest>& requests,
                             const Completion<>& done) {
    send<RestProcessor::deleteRequests>(
        userId, done, {.method = DELETE, .path = userPath(userId, "/requests"), .body = idsOf(requests)});
}

void RestApi::getChallenge(const std::string& userId, uint16_t mapId, const Completion<Property>& done) {
    send<RestProcessor::getChallenge>(userId, done,
                                      {.method = GET, .path = mapPath(userId, mapId, "/bf-challenge")});
}

// Uses the same path as getChallenge, so the two must change together. The write is queued, the
// read is not.
void RestApi::patchChallenge(const std::string& userId, uint16_t mapId, const Property& fields,
                             const Completion<>& done) {
    send<RestProcessor::patchChallenge>(userId, done,
                                        {.method = PATCH,
                                         .path = mapPath(userId, mapId, "/bf-challenge"),
                                         .body = fields.to_json(),
                                         .queued = true});
}

void RestApi::postFeedback(const std::string& userId, const Property& fields, const Completion<>& done) {
    send<RestProcessor::postFeedback>(userId, done,
                                      {.method = POST, .path = "/feedback", .body = fields.to_json()});
}

// The id is encoded because it stands in a query string, where a character such as & would
// otherwise begin a new parameter.
void RestApi::getUpdates(const std::string& userId, const std::string& lastUpdateId,
                         const Completion<std::vector<Package>>& done) {
    send<RestProcessor::processGetUpdates>(
        userId, done, {.method = GET, .path = "/updates?lastUpdateId=" + percentEncode(lastUpdateId)});
}

// Here fields is a bit mask, not a Property as in the writes above. A mask of 0 still sends a
// request, with an empty array as its body.
void RestApi::getBatch(const std::string& userId, uint32_t fields, const Completion<Variant>& done) {
    send<RestProcessor::getBatch>(userId, done,
                                  {.method = POST, .path = "/batch", .body = body::batch(userId, fields)});
}

} // namespace vyr
