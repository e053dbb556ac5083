/*
 * Takes each finished exchange through the same steps: getRestStatus judges the HTTP code,
 * readReply parses the body and runs a reader on it, and complete hands the results and the status
 * to the request's completion. The small handlers at the end differ in which reader they choose
 * and in the Replies entry they name. Purchases, users and batches have readers of their own, and
 * a batch runs the same parsers once for each of its items. Everything read lives in locals of the
 * handler, so nothing carries over to the next reply.
 */
#include "backend/rest/RestProcessor.h"

#include "backend/Text.h"
#include "backend/net/NetContext.h"
#include "backend/records/PurchaseOrder.h"
#include "backend/rest/RestParser.h"
#include "backend/rest/Variant.h"

#include <stdexcept>
#include <tuple>
#include <type_traits>

namespace vyr {
namespace {

using NetContext = RestClient::NetContext;

// A request replayed from the offline queue, or sent without a completion, has none to call.
template <ReplyHandler Handler, class... Arguments>
void complete(const NetContext* context, const Arguments&... arguments) {
    using Delegate = typename Replies<Handler>::Delegate;
    // Arguments are deduced from the call, the status included. Without this check, a handler that
    // passes a wrong type would still compile and then fail the cast below at run time.
    static_assert(std::is_same_v<Delegate, RestClient::CallbackDelegate<Arguments...>>,
                  "a handler hands its completion what its entry in Replies says");
    const RestClient::CallbackHolder* callback = context->getCallback();
    if (callback == nullptr) {
        return;
    }
    // The context knows its callback by a base type without argument types, and the cast recovers
    // them. It needs the exact types, as a CallbackDelegate of other arguments is an unrelated
    // class.
    const auto* delegate = dynamic_cast<const Delegate*>(callback);
    if (delegate == nullptr) {
        // The handlers call this after readReply has returned, so the exception is not turned into
        // FAILED but reaches whoever called the handler.
        throw std::logic_error("a request to " + context->getPath() +
                               " carries a completion of other arguments than its reply handler's");
    }
    (*delegate)(arguments...);
}

RestStatus toStatus(bool wasRead) {
    return wasRead ? RestStatus::SUCCESS : RestStatus::FAILED;
}

// A 404 alone does not prove that the player is unknown; the error code in the body must say so.
// Any other 404 counts as no usable answer. A misshapen error reply throws, and the callers deal
// with that.
RestStatus statusOfNotFound(const Json& reply) {
    return RestParser::getErrorCode(reply) == kUserNotFoundCode ? RestStatus::USER_NOT_FOUND
                                                                : RestStatus::NETWORK_ERROR;
}

// Hands a reply that is worth reading to the reader, which gives the status. A misshapen reply is FAILED.
template <class Reader>
RestStatus readReply(const NetContext* context, Reader reader) {
    const RestStatus status = RestProcessor::getRestStatus(context, false);
    try {
        // The body is parsed only when the code allows it, so a server error with an unreadable
        // body stays NETWORK_ERROR instead of becoming FAILED. The reader runs inside the try,
        // which is why the parsers may throw.
        return status == RestStatus::SUCCESS ? reader(readJson(context->getResponseData())) : status;
    } catch (const std::exception&) {
        return RestStatus::FAILED;
    }
}

// The common handler: the completion gets what the parser read, or nothing at all.
template <ReplyHandler Handler, class... Results>
void read(const NetContext* context, bool (*parse)(const Json&, Results&...)) {
    // One empty slot for each output of the parser, deduced from its signature: parseProducts
    // gives a list of products and a list of purchases, in that order.
    std::tuple<Results...> results;
    const RestStatus status = readReply(context, [&](const Json& reply) {
        // apply unpacks the tuple as references, so the parser writes straight into the slots.
        return toStatus(std::apply([&](Results&... out) { return parse(reply, out...); }, results));
    });
    if (status != RestStatus::SUCCESS) {
        // A parser that throws at the third record has already stored two. This drops them, so
        // that a failure does not come with half a list.
        results = {};
    }
    std::apply([&](const Results&... values) { complete<Handler>(context, values..., status); }, results);
}

template <ReplyHandler Handler>
void expectClass(const NetContext* context, const char* name) {
    // For replies of which nothing but the class matters. The class decides, not the HTTP code,
    // and the properties are not looked at.
    complete<Handler>(context, readReply(context, [&](const Json& reply) {
                          return toStatus(RestParser::has_class(reply, name));
                      }));
}

template <ReplyHandler Handler>
void expectSuccessCode(const NetContext* context) {
    // getRestStatus also lets refusals such as 403 through, and this check turns them into FAILED.
    // The body is still parsed before that, though its content is ignored.
    complete<Handler>(context, readReply(context, [&](const Json&) {
                          return toStatus(http::isSuccess(context->getResponseCode()));
                      }));
}

template <ReplyHandler Handler>
void readChecksum(const NetContext* context) {
    std::string checksum;
    // The reply to a HEAD request has no body that could explain a 404, so true makes a 404 mean
    // USER_NOT_FOUND directly. The response data is read as header lines here, not as JSON.
    RestStatus status = RestProcessor::getRestStatus(context, true);
    if (status == RestStatus::SUCCESS) {
        status = toStatus(RestParser::parseChecksum(context->getResponseData(), checksum));
    }
    complete<Handler>(context, checksum, status);
}

// The server knows the player's country from the connection, and tells it in a header.
std::optional<Property> parseUser(const NetContext* context, const Json& reply) {
    Property user;
    if (!RestParser::parseUser(reply, user)) {
        return std::nullopt;
    }
    const HttpHeaders& headers = context->getResponseHeaders();
    if (const auto country = headers.find("country_code"); country != headers.end()) {
        // Stored under the header's own name, next to the fields of the reply. A reply of another
        // class has returned before this, so the country alone does not make a user.
        user.put(country->first, country->second);
    }
    return user;
}

template <ReplyHandler Handler>
void readUser(const NetContext* context) {
    std::optional<Property> user;
    const RestStatus status = readReply(context, [&](const Json& reply) {
        // If parseUser throws, the optional stays empty, and the completion gets an empty Property
        // rather than a half-read user.
        user = parseUser(context, reply);
        return toStatus(user.has_value());
    });
    complete<Handler>(context, user.value_or(Property()), status);
}

PurchaseOrder::Status parseOrderStatus(const Json& properties) {
    const std::string status = properties.value("status", "");
    const std::string reason = properties.value("failReason", "");
    // A completed order succeeds whatever its reason says. Otherwise the reason decides:
    // "insufficient_crystals" gives FAILED_NO_MONEY, and a missing or unknown reason ends as
    // FAILED_NO_PRODUCT.
    if (status == "completed") {
        return PurchaseOrder::Status::SUCCESS;
    }
    if (reason == "insufficient_crystals") {
        return PurchaseOrder::Status::FAILED_NO_MONEY;
    }
    return reason == "insufficient_coins" ? PurchaseOrder::Status::FAILED_NO_COINS
                                          : PurchaseOrder::Status::FAILED_NO_PRODUCT;
}

template <class Section>
bool readSection(const Json& item, bool (*parse)(const Json&, Section&), Variant& result,
                 void (Variant::*set)(const Section&)) {
    // Filled apart from the result and set only once the parser has accepted the body, so a
    // section that fails leaves the result as it was.
    Section section;
    if (!parse(item.at("body"), section)) {
        return false;
    }
    (result.*set)(section);
    return true;
}

bool readUserSection(const NetContext* context, const Json& item, Variant& result) {
    // The item supplies the fields, but the country comes from the headers of the whole batch
    // reply.
    const std::optional<Property> user = parseUser(context, item.at("body"));
    if (user) {
        result.setUserData(*user);
    }
    return user.has_value();
}

bool readChecksumSection(const Json& item, Variant& result) {
    // Here a header holds a list of values, and the first one counts: ["\"abc\""] gives abc.
    // Unlike parseChecksum, this removes the quotes.
    auto tags = item.at("headers").at("etag").get<std::vector<std::string>>();
    if (tags.empty()) {
        return false;
    }
    std::erase(tags.front(), '"');
    result.setScoreChecksum(tags.front());
    return true;
}

bool readShopSection(const Json& item, Variant& result) {
    std::vector<Product> products;
    std::vector<Purchase> purchases;
    // A product reply carries the purchases too, so either of the two request ids fills both
    // lists.
    if (!RestParser::parseProducts(item.at("body"), products, purchases)) {
        return false;
    }
    result.setProducts(products);
    result.setPurchases(purchases);
    return true;
}

bool readAnySection(const NetContext* context, const Json& item, Variant& result) {
    // Read as 64 bits, so that a huge id is not cut down to a valid one: 4294967297 would become 1
    // in 32 bits. An id without a case gives false, which fails the batch.
    switch (item.value<int64_t>("requestId", 0)) {
    case Variant::USER_DATA: return readUserSection(context, item, result);
    case Variant::SETTINGS:
        return readSection(item, RestParser::parseSettings, result, &Variant::setSettings);
    case Variant::SCORES: return readSection(item, RestParser::parseScores, result, &Variant::setScores);
    case Variant::SCORE_CHECKSUM: return readChecksumSection(item, result);
    case Variant::PRODUCTS:
    case Variant::PURCHASES: return readShopSection(item, result);
    case Variant::REQUESTS:
        return readSection(item, RestParser::parseRequests, result, &Variant::setRequests);
    case Variant::GIFTS: return readSection(item, RestParser::parseGifts, result, &Variant::setGifts);
    case Variant::PACKAGES: return readSection(item, RestParser::parseUpdates, result, &Variant::setPackages);
    case Variant::IDENTITIES:
        return readSection(item, RestParser::parseIdentities, result, &Variant::setIdentities);
    default: return false;
    }
}

RestStatus readBatchItem(const NetContext* context, const Json& item, Variant& result) {
    // Each item has an HTTP code of its own, apart from that of the batch. A missing one counts as
    // 0 and fails the item.
    switch (item.value<int64_t>("code", 0)) {
    case http::kOk: return toStatus(readAnySection(context, item, result));
    case http::kNotFound: return statusOfNotFound(item.at("body"));
    default: print("\n\n" + writeJson(item) + "\n"); return RestStatus::FAILED;
    }
}

} // namespace

RestStatus RestProcessor::getRestStatus(const NetContext* context, bool head) {
    const uint16_t code = context->getResponseCode();
    if (code != http::kNotFound) {
        // Everything else passes as SUCCESS, a 403 as well as a 200, because its body may still
        // say something. The readers must judge the content.
        return code == http::kNoReply || code >= http::kServerError ? RestStatus::NETWORK_ERROR
                                                                    : RestStatus::SUCCESS;
    }
    try {
        return head ? RestStatus::USER_NOT_FOUND : statusOfNotFound(readJson(context->getResponseData()));
    } catch (const std::exception&) {
        // A 404 whose body cannot be read does not show that the player is unknown.
        return RestStatus::NETWORK_ERROR;
    }
}

void RestProcessor::processMakePurchase(NetContext* context) {
    // These two values reach the completion unchanged unless the reply is read to its end.
    auto orderStatus = PurchaseOrder::Status::FAILED;
    bool creditedBefore = false;
    const RestStatus status = readReply(context, [&](const Json& reply) {
        // The order waits in the queue and will be charged later, so it must not be reported as refused.
        if (const uint16_t code = context->getResponseCode();
            !http::isSuccess(code) && !http::isFinalRefusal(code)) {
            return RestStatus::NETWORK_ERROR;
        }
        if (!RestParser::has_class(reply, "purchase_status")) {
            return RestStatus::FAILED;
        }
        const Json& properties = reply.at("properties");
        orderStatus = parseOrderStatus(properties);
        // Fetched as Json rather than bool, so that a null or a text counts as false instead of
        // throwing after the order status has been set.
        creditedBefore = properties.value("repeated", Json(false)) == true;
        // Says that the answer was read, not that the order went through. A refusal for lack of
        // crystals is SUCCESS here, with FAILED_NO_MONEY as the order status.
        return RestStatus::SUCCESS;
    });
    complete<processMakePurchase>(context, orderStatus, creditedBefore, status);
}

// Unlike the other handlers, this one hands on what it had read before a failure.
void RestProcessor::getBatch(NetContext* context) {
    Variant result;
    const RestStatus status = readReply(context, [&](const Json& reply) {
        RestStatus soFar = toStatus(reply.is_array());
        // Stops at the first item that fails. If the second of three is a 404 for an unknown
        // player, the result holds the first, the third is not read, and the status is
        // USER_NOT_FOUND. An empty list is a success.
        for (size_t index = 0; soFar == RestStatus::SUCCESS && index < reply.size(); ++index) {
            soFar = readBatchItem(context, reply[index], result);
        }
        return soFar;
    });
    complete<getBatch>(context, result, status);
}

void RestProcessor::getScores(NetContext* context) {
    // The handler names itself to select its entry in Replies. Naming another handler is caught by
    // the build only if that one's entry has different types.
    read<getScores>(context, RestParser::parseScores);
}

void RestProcessor::headScores(NetContext* context) {
    readChecksum<headScores>(context);
}

void RestProcessor::processGetHighScores(NetContext* context) {
    read<processGetHighScores>(context, RestParser::parseHighScores);
}

void RestProcessor::putScores(NetContext* context) {
    expectClass<putScores>(context, "success");
}

void RestProcessor::processStartLevel(NetContext* context) {
    expectClass<processStartLevel>(context, "success");
}

void RestProcessor::processWinLevel(NetContext* context) {
    expectClass<processWinLevel>(context, "success");
}

void RestProcessor::processGetProducts(NetContext* context) {
    read<processGetProducts>(context, RestParser::parseProducts);
}

void RestProcessor::processUseProducts(NetContext* context) {
    expectClass<processUseProducts>(context, "success");
}

void RestProcessor::postUser(NetContext* context) {
    readUser<postUser>(context);
}

void RestProcessor::processGetUserData(NetContext* context) {
    readUser<processGetUserData>(context);
}

void RestProcessor::processGetUserChecksum(NetContext* context) {
    readChecksum<processGetUserChecksum>(context);
}

void RestProcessor::patchUserData(NetContext* context) {
    // The server confirms this change with the user class instead of "success". The fields it
    // sends back are not read.
    expectClass<patchUserData>(context, "user");
}

void RestProcessor::processMergeUser(NetContext* context) {
    expectClass<processMergeUser>(context, "success");
}

void RestProcessor::deleteUser(NetContext* context) {
    expectSuccessCode<deleteUser>(context);
}

void RestProcessor::postAgeVerification(NetContext* context) {
    expectSuccessCode<postAgeVerification>(context);
}

void RestProcessor::getSettings(NetContext* context) {
    read<getSettings>(context, RestParser::parseSettings);
}

void RestProcessor::getIdentity(NetContext* context) {
    // A single identity is read in the same form as several, as a list of enveloped records.
    read<getIdentity>(context, RestParser::parseIdentities);
}

void RestProcessor::getIdentities(NetContext* context) {
    read<getIdentities>(context, RestParser::parseIdentities);
}

void RestProcessor::setIdentity(NetContext* context) {
    expectClass<setIdentity>(context, "identity");
}

void RestProcessor::getGifts(NetContext* context) {
    read<getGifts>(context, RestParser::parseGifts);
}

void RestProcessor::postGifts(NetContext* context) {
    expectClass<postGifts>(context, "success");
}

void RestProcessor::acceptGifts(NetContext* context) {
    expectClass<acceptGifts>(context, "success");
}

void RestProcessor::deleteGifts(NetContext* context) {
    expectClass<deleteGifts>(context, "success");
}

void RestProcessor::getRequests(NetContext* context) {
    read<getRequests>(context, RestParser::parseRequests);
}

void RestProcessor::postRequests(NetContext* context) {
    expectClass<postRequests>(context, "success");
}

void RestProcessor::acceptRequests(NetContext* context) {
    expectClass<acceptRequests>(context, "success");
}

void RestProcessor::deleteRequests(NetContext* context) {
    expectClass<deleteRequests>(context, "success");
}

void RestProcessor::getChallenge(NetContext* context) {
    // The resulting set also holds the "class" that parseChallenge adds.
    read<getChallenge>(context, RestParser::parseChallenge);
}

void RestProcessor::patchChallenge(NetContext* context) {
    expectClass<patchChallenge>(context, "success");
}

void RestProcessor::postFeedback(NetContext* context) {
    expectClass<postFeedback>(context, "success");
}

void RestProcessor::processGetUpdates(NetContext* context) {
    read<processGetUpdates>(context, RestParser::parseUpdates);
}

} // namespace vyr
