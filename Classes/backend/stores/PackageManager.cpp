/*
 * Holds one package list, read from a JSON file on construction and written back whenever the list
 * is replaced.
 */
#include "backend/stores/PackageManager.h"

#include "backend/storage/StoredJson.h"

namespace vyr {
namespace {

constexpr const char* kFileName = "package.bin";

} // namespace

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Package, id, name, key, type, ver, url)

PackageManager::PackageManager() {
    load();
}

void PackageManager::setPackages(const std::vector<Package>& packages) {
    mPackages = packages;
    save();
}

void PackageManager::load() {
    if (auto packages = loadJson<std::vector<Package>>(kFileName)) {
        mPackages = std::move(*packages);
    }
}

bool PackageManager::save() const {
    // An empty list removes the file, or the next start would load the packages that were just
    // cleared.
    return mPackages.empty() ? Storage::getInstance()->remove(kFileName) : saveJson(kFileName, mPackages);
}

} // namespace vyr
