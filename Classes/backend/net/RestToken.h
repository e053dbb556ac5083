#pragma once

#include <string>

namespace vyr {

// The tokens that let the client act for one account.
struct RestToken {
    std::string userId;
    std::string accessToken;
    std::string refreshToken;
    // Whether the service had seen the identity before. Not stored.
    bool known = false;

    bool isComplete() const { return !userId.empty() && !accessToken.empty() && !refreshToken.empty(); }
};

} // namespace vyr
