#pragma once

#include "engine/platform/Deployment.h"

#include <string>

namespace vyr {

// Where the backend is and how to prove who we are. The host sets these before the first request.
struct RestConfig {
    // Stands between a service's address and every path.
    static constexpr const char* REST_VERSION = "/v2.0";

    static const std::string& REST_API() { return engine::deployment().apiUrl; }
    static const std::string& REST_AUTH() { return engine::deployment().authUrl; }
    static const std::string& REST_SALT() { return engine::deployment().salt; }
};

} // namespace vyr
