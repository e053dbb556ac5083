#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace vyr {

// How a request ended.
enum class RestStatus : int32_t {
    SUCCESS = 0,
    FAILED = 1,        // the server answered, but not with what was asked for
    NETWORK_ERROR = 2, // no usable answer
    USER_NOT_FOUND = 3,
};

// Called once, on the game thread. The results are empty unless the status is SUCCESS.
template <class... Results>
using Completion = std::function<void(const Results&..., const RestStatus&)>;

std::string toString(RestStatus status);
std::ostream& operator<<(std::ostream& stream, RestStatus status);

} // namespace vyr
