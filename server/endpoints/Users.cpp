#include "server/DemoFriends.h"
#include "server/Text.h"
#include "server/endpoints/Endpoints.h"

namespace server {

namespace {

constexpr char kRelativeFlag[] = "relativeUpdate";
/// The game patches this one with the relative flag, though it is a label even when it reads "18".
constexpr char kAgeRange[] = "ageRange";

Fields ownFields(const Call& call) {
    Fields fields = parseFields(call.request.body);
    const auto named = fields.find(field::kAccount);
    if (named != fields.end() && named->second != call.account) {
        throw Refusal::forbidden();
    }
    return fields;
}

Json describe(const std::string& account, const Identity& identity) {
    return envelope(
        "identity",
        {{"userId", account}, {"externalId", identity.externalId}, {"provider", identity.provider}});
}

/// The account behind an identity, once somebody has played on it.
std::optional<std::string> playerOf(const Books& books, const Identity& identity) {
    const auto account = books.findAccount(identity);
    return account && books.hasUser(*account) ? account : std::nullopt;
}

Reply fileReport(const Call& call, ReportKind kind) {
    call.books.addReport(kind, {call.account, parseFields(call.request.body)});
    return success();
}

} // namespace

Reply postUser(const Call& call) {
    Fields fields = ownFields(call);
    // The client's offline queue may repeat this request long after the account has been played on.
    if (!call.books.hasUser(call.account)) {
        fields[field::kAccount] = call.account;
        call.books.setFields(call.account, fields);
        if (call.options.onNewUser) {
            call.options.onNewUser(call.books, call.account);
        }
    }
    return getUser(call);
}

Reply getUser(const Call& call) {
    Reply reply{envelope("user", call.books.fields(call.account)), countryHeader(call)};
    reply.headers["etag"] = md5(reply.body.dump());
    return reply;
}

Reply patchUser(const Call& call) {
    Fields fields = ownFields(call);
    const bool relative = fields[kRelativeFlag] == "1";
    fields.erase(kRelativeFlag);
    fields.erase(field::kAccount);
    for (const auto& [key, value] : fields) {
        const auto change = toInteger(value);
        if (relative && change && key != kAgeRange) {
            call.books.add(call.account, key, *change);
        } else {
            call.books.setFields(call.account, {{key, value}});
        }
    }
    return getUser(call);
}

/// Only schedules the removal: until then the player recovers the account by patching the time back to 0.
Reply deleteUser(const Call& call) {
    const Json order = parseJson(call.request.body);
    if (order.at("uid") != Json::array({call.account})) {
        throw Refusal::forbidden();
    }
    const std::int64_t delay = parseNumber(order.at("delay").dump(), kMax32);
    call.books.setFields(call.account, {{field::kRemovalTime, std::to_string(call.now + delay)}});
    return success();
}

Reply getIdentities(const Call& call) {
    Json list = Json::array();
    for (const Identity& identity : call.books.identities(call.account)) {
        list.push_back(describe(call.account, identity));
    }
    return {envelope("identity", list)};
}

/// Asking for a token opened an empty account for the identity; linking moves it from there.
Reply postIdentity(const Call& call) {
    const Json link = parseJson(call.request.body);
    const Identity identity = checkedIdentity(link.at("provider"), link.at("externalId"));
    if (playerOf(call.books, identity).value_or(call.account) != call.account) {
        throw Refusal::forbidden();
    }
    call.books.link(call.account, identity);
    if (identity.provider != "anonymous") {
        welcome(call.books, call.content.friends, call.account);
    }
    return {describe(call.account, identity)};
}

Reply searchIdentities(const Call& call) {
    const Json search = parseJson(call.request.body);
    Json list = Json::array();
    for (const Json& id : search.at("externalIds")) {
        // The ids come as bare numbers.
        const Identity identity{call.path.at("provider"), id.dump()};
        if (const auto account = playerOf(call.books, identity)) {
            list.push_back(describe(*account, identity));
        }
    }
    return {envelope("identity", list)};
}

Reply postFeedback(const Call& call) {
    return fileReport(call, ReportKind::Feedback);
}

Reply postAgeVerification(const Call& call) {
    return fileReport(call, ReportKind::AgeVerification);
}

} // namespace server
