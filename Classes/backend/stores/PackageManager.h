#pragma once

#include "backend/records/Package.h"

#include <vector>

namespace vyr {

// The content packages that the server last offered: one list for all users of the device.
class PackageManager {
public:
    PackageManager();

    const std::vector<Package>& getPackages() const { return mPackages; }
    void setPackages(const std::vector<Package>& packages);

    void load();
    bool save() const;

private:
    std::vector<Package> mPackages;
};

} // namespace vyr
