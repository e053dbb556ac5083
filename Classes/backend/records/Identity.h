#pragma once

#include "backend/records/Provider.h"

#include <string>

namespace vyr {

// The link between a backend account and an id at a provider.
struct Identity {
    std::string userId; // empty while the link is only being asked for
    std::string externalId;
    Provider provider;

    bool operator==(const Identity&) const = default;
};

} // namespace vyr
