#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vyr {

// The numbers are stored in the offline queue.
enum class HttpMethod : uint8_t { GET = 0, POST = 1, PUT = 2, HEAD = 3, PATCH = 4, DELETE = 5 };

// By lower-case name.
using HttpHeaders = std::map<std::string, std::string>;

namespace http {

constexpr uint16_t kNoReply = 0;
constexpr uint16_t kOk = 200;
constexpr uint16_t kUnauthorized = 401;
constexpr uint16_t kNotFound = 404;
constexpr uint16_t kRequestTimeout = 408;
constexpr uint16_t kTooManyRequests = 429;
constexpr uint16_t kServerError = 500;

constexpr bool isSuccess(uint16_t code) {
    return code / 100 == 2;
}

// Whether the server has turned a request down for good, so that sending it again cannot help.
constexpr bool isFinalRefusal(uint16_t code) {
    return code / 100 == 4 && code != kUnauthorized && code != kNotFound && code != kRequestTimeout &&
           code != kTooManyRequests;
}

} // namespace http

// The error code by which the server says that it has no such account.
constexpr const char* kUserNotFoundCode = "not_found.user";

} // namespace vyr
