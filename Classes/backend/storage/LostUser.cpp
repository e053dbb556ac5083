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
// The stores that every user has in files of their own, named after the user's local id.
constexpr std::string_view kUserFileSuffixes[] = {kProfileSuffix, "_scores.bin", "_purchases.bin",
                                                  "_inbox.bin", "_friends.bin"};
constexpr std::string_view kCopySuffix = ".bak";
// The profile's copy of the account id, which the backend sends with the user's other fields.
constexpr const char* kAccountKey = "uid";

bool isSafeId(const std::string& id) {
    return !id.empty() && isSafeAccountId(id);
}

// The local ids that name a file of a user, or its copy, and those among them that name a profile.
struct Owners {
    std::set<std::string> ofFiles;
    std::set<std::string> ofProfiles;
};

Owners fileOwners() {
    Owners owners;
    for (const std::string& path : FileHelper::getFiles(Storage::getInstance()->getRootPath())) {
        std::string name = FileHelper::getFileName(path);
        if (name.ends_with(kCopySuffix)) {
            name.resize(name.size() - kCopySuffix.size());
        }
        for (const std::string_view suffix : kUserFileSuffixes) {
            if (name.ends_with(suffix)) {
                const std::string owner = name.substr(0, name.size() - suffix.size());
                owners.ofFiles.insert(owner);
                if (suffix == kProfileSuffix) {
                    owners.ofProfiles.insert(owner);
                }
            }
        }
    }
    return owners;
}

} // namespace

std::optional<LostUser> findLostUser() {
    const Owners owners = fileOwners();
    if (owners.ofProfiles.size() != 1 || owners.ofFiles != owners.ofProfiles ||
        !isSafeId(*owners.ofProfiles.begin())) {
        return std::nullopt;
    }
    const std::string userId = *owners.ofProfiles.begin();
    Settings profile{userId + std::string(kProfileSuffix)};
    profile.load_Internal();
    const std::string account = profile.get_Internal(kAccountKey, std::string());
    if (!isSafeId(account) || !RestAuth::getInstance()->hasToken(account)) {
        return std::nullopt;
    }
    return LostUser{userId, account};
}

} // namespace vyr
