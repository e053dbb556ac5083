/*
 * Wraps replies in one JSON form and reads request texts; bad input leaves as a Refusal or a JSON
 * exception, and transact in Service.cpp answers both with a bad request.
 */
#include "server/Protocol.h"

#include "server/Text.h"

namespace server {

namespace {

/// Copying a JSON value recurses, so nesting without a bound could exhaust the stack.
constexpr int kMaxDepth = 8;

} // namespace

Reply Refusal::reply() const {
    return {.body = envelope("error", {{"code", code}}), .status = status};
}

Json envelope(std::string_view kind, Json properties) {
    return {{"class", kind}, {"properties", std::move(properties)}};
}

Reply success() {
    return {envelope("success", Json::object())};
}

Json parseJson(const std::string& text) {
    // The depth is 0 outside the first bracket: a number inside eight nested arrays has depth 8
    // and passes, inside nine it is refused.
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) {
            throw Refusal::malformed();
        }
        return true;
    });
}

Fields parseFields(const std::string& text) {
    return parseJson(text).get<Fields>();
}

Json parseList(const std::string& text) {
    Json list = parseJson(text);
    if (!list.is_array()) {
        throw Refusal::malformed();
    }
    return list;
}

std::int64_t parseNumber(std::string_view text, std::int64_t max) {
    const auto number = toInteger(text);
    // Both ends are allowed: with kMax16, 65535 passes and 65536 does not.
    if (!number || *number < 0 || *number > max) {
        throw Refusal::malformed();
    }
    return *number;
}

} // namespace server
