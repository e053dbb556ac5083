/*
 * Answers REST requests against the books in nested transactions. The outer one first removes the
 * accounts that are due, then holds an inner one for the request, in which a route table picks the
 * endpoint, the caller is checked, and the endpoint runs or a kept reply is given for a repeated
 * write. A refusal leaves the inner transaction as an exception and becomes the reply. A batch
 * sends its items through the same inner path one by one, so each has its own transaction and
 * status.
 */
#include "server/Service.h"

#include "server/Text.h"
#include "server/endpoints/Endpoints.h"

#include <ctime>

namespace server {

namespace {

constexpr std::string_view kVersionPrefix = "/v2.0";
constexpr std::size_t kMaxBatchItems = 16;

/// What a caller must have.
enum class Needs { Nothing, Token, UserRecord };

/// Whether a request changes the books, and so must not be carried out again when it is repeated. An order
/// knows its own repeats, for ever, and says when it is one.
enum class Effect { Reads, Writes, Orders };

struct Route {
    std::string_view method;
    std::string_view pattern;
    Needs needs;
    Effect effect;
    Reply (*endpoint)(const Call&);
};

// Declared ahead because the table names it, while its definition needs transact and route, which
// read the table.
Reply batch(const Call& call);

using enum Needs;
using enum Effect;

// clang-format off
constexpr Route kRoutes[] = {
    {"POST",   "/auth/token",                                Nothing,    Reads,  postToken},
    {"POST",   "/auth/refresh_token",                        Nothing,    Reads,  postRefreshToken},
    {"POST",   "/batch",                                     Token,      Reads,  batch},
    {"GET",    "/updates",                                   Token,      Reads,  getUpdates},
    {"POST",   "/feedback",                                  Token,      Writes, postFeedback},
    {"POST",   "/identities/:provider/search",               Token,      Reads,  searchIdentities},
    {"POST",   "/users",                                     Token,      Writes, postUser},
    {"DELETE", "/users",                                     UserRecord, Writes, deleteUser},
    {"GET",    "/users/:user",                               UserRecord, Reads,  getUser},
    {"PATCH",  "/users/:user",                               UserRecord, Writes, patchUser},
    {"GET",    "/users/:user/settings",                      UserRecord, Reads,  getSettings},
    {"POST",   "/users/:user/a-verification",                UserRecord, Writes, postAgeVerification},
    {"GET",    "/users/:user/identities",                    UserRecord, Reads,  getIdentities},
    {"POST",   "/users/:user/identities",                    UserRecord, Writes, postIdentity},
    {"GET",    "/users/:user/maps/:map/levels",              UserRecord, Reads,  getScores},
    {"PUT",    "/users/:user/maps/:map/levels",              UserRecord, Writes, putScores},
    {"PUT",    "/users/:user/maps/:map/levels/:level/start", UserRecord, Writes, startLevel},
    {"PUT",    "/users/:user/maps/:map/levels/:level/win",   UserRecord, Writes, winLevel},
    {"GET",    "/users/:user/maps/:map/high-scores",         UserRecord, Reads,  getHighScores},
    {"GET",    "/users/:user/maps/:map/bf-challenge",        UserRecord, Reads,  getChallenge},
    {"PATCH",  "/users/:user/maps/:map/bf-challenge",        UserRecord, Writes, patchChallenge},
    {"GET",    "/users/:user/products",                      UserRecord, Reads,  getProducts},
    {"POST",   "/users/:user/products/use",                  UserRecord, Writes, useProducts},
    {"POST",   "/users/:user/products/purchase",             UserRecord, Orders, purchase},
    {"POST",   "/gifts",                                     UserRecord, Writes, postGifts},
    {"GET",    "/users/:user/gifts",                         UserRecord, Reads,  getGifts},
    {"POST",   "/users/:user/gifts/accept",                  UserRecord, Writes, acceptGifts},
    {"DELETE", "/users/:user/gifts",                         UserRecord, Writes, deleteGifts},
    {"POST",   "/requests",                                  UserRecord, Writes, postRequests},
    {"GET",    "/users/:user/requests",                      UserRecord, Reads,  getRequests},
    {"POST",   "/users/:user/requests/accept",               UserRecord, Writes, acceptRequests},
    {"DELETE", "/users/:user/requests",                      UserRecord, Writes, deleteRequests},
};
// clang-format on

/// The values of the pattern's placeholders, when the path fits it.
std::optional<Fields> match(std::string_view pattern, const std::vector<std::string>& steps) {
    // The path "/v2.0/users/42" fits "/users/:user" and gives {"user": "42"}. The number of steps
    // must agree, so a placeholder stands for exactly one.
    const auto wanted = split(std::string{kVersionPrefix}.append(pattern), '/');
    if (wanted.size() != steps.size()) {
        return std::nullopt;
    }
    Fields values;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (wanted[i].starts_with(':')) {
            values[wanted[i].substr(1)] = steps[i];
        } else if (wanted[i] != steps[i]) {
            return std::nullopt;
        }
    }
    return values;
}

/// The bearer's account, if it may make this call.
std::string admit(const Call& call, Needs needs) {
    // The account stays empty here. No route that writes may be open like this, since kept replies
    // are filed under the account.
    if (needs == Needs::Nothing) {
        return {};
    }
    const auto account = call.books.accountOfAccessToken(credentialOf(call.request, "Bearer"));
    if (!account) {
        throw Refusal::unauthorized();
    }
    // A path that names a user is open to that user alone. This comes before the look for a
    // record, so a caller without one is still told "forbidden" about somebody else's path.
    if (call.path.contains("user") && call.path.at("user") != *account) {
        throw Refusal::forbidden();
    }
    if (needs == Needs::UserRecord && !call.books.hasUser(*account)) {
        throw Refusal{Status::NotFound, "not_found.user"};
    }
    return *account;
}

// The body is written with the same settings as in the listener's send, so a repeat carries the
// same text. Bytes that are not valid UTF-8 are replaced, where the default would throw and undo
// the write.
SentReply sent(const Reply& reply) {
    return {.status = static_cast<int>(reply.status),
            .headers = Json(reply.headers).dump(),
            .body = reply.body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply resent(const SentReply& reply) {
    return {.body = Json::parse(reply.body),
            .headers = Json::parse(reply.headers).get<Fields>(),
            .status = Status{reply.status}};
}

/// A client sends a write again when its reply was lost, after the write may well have been carried out. A
/// repeat is answered as the first time, and changes nothing.
Reply answerOnce(const Call& call, Reply (*endpoint)(const Call&)) {
    const std::string& id = call.request.requestId;
    // Without a usable id a repeat cannot be recognised, so the write is carried out each time. An
    // id of 64 bytes is still kept, one of 65 is not.
    if (id.empty() || id.size() > kMaxRequestIdBytes) {
        return endpoint(call);
    }
    // Account and id alone decide, not the method or path, so a client needs a new id for each new
    // write.
    if (const auto kept = call.books.keptReply(call.account, id)) {
        return resent(*kept);
    }
    Reply reply = endpoint(call);
    // Kept in the same transaction as the write, so that neither lasts without the other. An
    // endpoint that throws never gets here, and its repeat runs afresh.
    call.books.keepReply(call.account, id, sent(reply));
    return reply;
}

// Takes its own copy of the call, in which it fills in the path values and the account.
Reply route(Call call) {
    const Request& request = call.request;
    if (request.body.size() > kMaxBodyBytes) {
        throw Refusal{Status::TooLarge, "too_large"};
    }
    // HEAD finds the routes of GET, and a path unknown to it gets 404 as for GET.
    const std::string method = request.method == "HEAD" ? "GET" : request.method;
    const auto steps = split(request.path, '/');
    for (const Route& candidate : kRoutes) {
        if (auto values = candidate.method == method ? match(candidate.pattern, steps) : std::nullopt) {
            // The order matters: admit compares the path's user with the token's account, and the
            // endpoint then relies on both.
            call.path = std::move(*values);
            call.account = admit(call, candidate.needs);
            // Orders go straight to their endpoint, like reads, because they recognise repeats
            // themselves.
            return candidate.effect == Effect::Writes ? answerOnce(call, candidate.endpoint)
                                                      : candidate.endpoint(call);
        }
    }
    // For a write, 404 is reserved for a missing user.
    throw Refusal{method == "GET" ? Status::NotFound : Status::BadRequest, "unknown_endpoint"};
}

// The exceptions are caught outside the transaction, since they must pass through it to undo the
// changes. Exceptions of other types go on to the caller and are not turned into a reply here.
Reply transact(const Call& call) {
    try {
        Reply reply;
        call.books.transaction([&] { reply = route(call); });
        return reply;
    } catch (const Refusal& refusal) {
        return refusal.reply();
    } catch (const Json::exception&) {
        return Refusal::malformed().reply();
    }
}

/// Answers one item of a batch. Batches only read, and none of their reads looks at a query.
Json answerItem(const Call& call, const Json& item) {
    // A missing or mistyped member throws outside the item's own transact, so it fails the whole
    // batch, as does a method that writes. What is refused inside transact fails this item alone.
    const Request request{.method = item.at("method"),
                          .path = split(item.at("url").get<std::string>(), '?').front(),
                          .authorization = call.request.authorization};
    if (request.method != "GET" && request.method != "HEAD") {
        throw Refusal::malformed();
    }
    // The item is admitted anew with the batch's credentials and shares its time. A batch cannot
    // hold another, as that route takes only POST.
    const Reply reply = transact({call.options, call.content, call.address, call.books, request, call.now});

    Json headers = Json::object();
    for (const auto& [name, value] : reply.headers) {
        // Each value becomes a list of one: "a" is sent as ["a"].
        headers[name] = Json::array({value});
    }
    // Even for HEAD a refusal keeps its body, from which the client reads the reason.
    const bool bodiless = request.method == "HEAD" && reply.status == Status::Ok;
    // The client's requestId goes back unchanged, whatever its JSON type.
    return {{"requestId", item.at("requestId")},
            {"code", static_cast<int>(reply.status)},
            {"headers", headers},
            {"body", bodiless ? Json::object() : reply.body}};
}

Reply batch(const Call& call) {
    const Json items = parseList(call.request.body);
    // Sixteen items pass; seventeen are refused before the first one runs.
    if (items.size() > kMaxBatchItems) {
        throw Refusal{Status::TooLarge, "too_large"};
    }
    Json answers = Json::array();
    for (const Json& item : items) {
        answers.push_back(answerItem(call, item));
    }
    // The status stays Ok even when items were refused, as their codes stand in the answers.
    return {answers, countryHeader(call)};
}

} // namespace

// Options, content and books are held by reference and must outlive the service; Server::Parts
// declares them before its site for that reason.
Service::Service(const Options& options, const Content& content, Books& books, std::string address)
    : options(options), content(content), books(books), address(std::move(address)) {}

Reply Service::answer(const Request& request) const {
    // Read once, so that the removals, the request and all items of a batch go by the same time.
    const std::int64_t now = options.clock ? options.clock() : std::time(nullptr);
    Reply reply;
    books.transaction([&] {
        // Comes before the request, which therefore no longer finds an account that is due.
        for (const std::string& account : books.dueForRemoval(now)) {
            books.erase(account);
        }
        // A refusal comes back as a reply and not as an exception, so the removals above last even
        // when the request is turned down.
        reply = transact({options, content, address, books, request, now});
    });
    return reply;
}

} // namespace server
