#pragma once

#include <string>

namespace vyr {

// An archive of downloadable content that the backend offers.
struct Package {
    std::string id; // the archive's checksum
    std::string name;
    std::string key;
    std::string type;
    std::string ver;
    std::string url;

    // A package that lacks any field is of no use.
    bool empty() const {
        return id.empty() || name.empty() || key.empty() || type.empty() || ver.empty() || url.empty();
    }
    bool operator==(const Package&) const = default;
};

} // namespace vyr
