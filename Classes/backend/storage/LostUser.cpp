#include "backend/storage/LostUser.h"

#include "backend/Text.h"
#include "backend/net/RestAuth.h"
#include "backend/storage/Settings.h"
#include "backend/storage/Storage.h"
#include "utils/FileHelper.h"

#include <set>
#include <string_view>

namespace vyr {
namespace {

constexpr std::string_view kProfileSuffix = "_profile.bin";
constexpr std::string_view kCopySuffix = ".bak";
// The profile's copy of the account id, which the backend sends with the user's other fields.
constexpr const char* kAccountKey = "uid";

bool isSafeId(const std::string& id) {
    return !id.empty() && isSafeAccountId(id);
}

// The local ids that name a profile file or its copy.
std::set<std::string> profileOwners() {
    std::set<std::string> owners;
    for (const std::string& path : FileHelper::getFiles(Storage::getInstance()->getRootPath())) {
        std::string name = FileHelper::getFileName(path);
        if (name.ends_with(kCopySuffix)) {
            name.resize(name.size() - kCopySuffix.size());
        }
        if (name.ends_with(kProfileSuffix)) {
            owners.insert(name.substr(0, name.size() - kProfileSuffix.size()));
        }
    }
    return owners;
}

} // namespace

std::optional<LostUser> findLostUser() {
    const std::set<std::string> owners = profileOwners();
    if (owners.size() != 1 || !isSafeId(*owners.begin())) {
        return std::nullopt;
    }
    const std::string userId = *owners.begin();
    Settings profile{userId + std::string(kProfileSuffix)};
    profile.load_Internal();
    const std::string account = profile.get_Internal(kAccountKey, std::string());
    if (!isSafeId(account) || !RestAuth::getInstance()->hasToken(account)) {
        return std::nullopt;
    }
    return LostUser{userId, account};
}

} // namespace vyr
