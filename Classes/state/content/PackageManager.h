#pragma once

#include <string>

// The downloadable content packages.
// TODO(pending): everything; no package is known yet.
class PackageManager {
public:
    struct PackageType {
        static constexpr const char* MAPS_PART = "maps_part";
    };

    struct Package {
        std::string id;
        std::string type;
    };

    static PackageManager* getInstance() {
        static PackageManager instance;
        return &instance;
    }

    Package getRemotePackage(const std::string& /*name*/) const { return {}; }
    void download(const Package& /*package*/) {}
};
