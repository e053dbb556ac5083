#pragma once

#include "server/Books.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace server {

using Json = nlohmann::json;

enum class Status : int {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    TooLarge = 413,
    InternalError = 500,
};

inline constexpr std::size_t kMaxBodyBytes = std::size_t{256} * 1024;
/// Longer request ids are not the game's, and are not kept.
inline constexpr std::size_t kMaxRequestIdBytes = 64;

/// A request, whether it came by itself or inside a batch.
struct Request {
    std::string method;
    std::string path;
    Fields query;
    std::string authorization;
    /// The "Friends" header: a JSON list of accounts.
    std::string friends;
    /// The "Request-Id" header: the client's own id of the request, which a repeat of it keeps.
    std::string requestId;
    std::string body;
};

struct Reply {
    Json body;
    Fields headers;
    Status status = Status::Ok;
};

/// Thrown to turn a request down, which also undoes whatever it had changed.
///
/// The client drops a refused write and keeps its effect, so the two sides then disagree. Nothing that the
/// game can legitimately send may be refused, except with "not_found.user".
struct Refusal {
    Status status;
    std::string code;

    static Refusal malformed() { return {Status::BadRequest, "bad_request"}; }
    static Refusal forbidden() { return {Status::Forbidden, "forbidden"}; }
    static Refusal unauthorized() { return {Status::Unauthorized, "unauthorized"}; }

    Reply reply() const;
};

/// {"class": kind, "properties": properties}, the form of every reply and of nearly every list item.
Json envelope(std::string_view kind, Json properties);
Reply success();

/// The readers below refuse what does not have the expected form.
Json parseJson(const std::string& text);
/// An object whose values are all texts.
Fields parseFields(const std::string& text);
Json parseList(const std::string& text);
std::int64_t parseNumber(std::string_view text, std::int64_t max);

/// The widths in which the client holds ids and counts, and scores and amounts.
inline constexpr std::int64_t kMax16 = 0xffff;
inline constexpr std::int64_t kMax32 = 0xffffffff;

} // namespace server
