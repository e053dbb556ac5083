#include "com/sso/core/SSOProvider.h"

#include "utils/FileHelper.h"
#include "utils/Logger.h"
#include "utils/SystemUtils.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

using nlohmann::json;

namespace {

std::string prepareFolder() {
    std::string folder = FileHelper::getWritablePath() + "sso/";
    if (!FileHelper::isDirectoryExist(folder)) {
        FileHelper::createDirectory(folder);
        SystemUtils::getInstance()->setDoNotBackup(folder);
    }
    return folder;
}

// The file is closed to other users before it holds anything, and takes the old one's place only when whole.
bool savePrivately(const std::string& path, const std::string& text) {
    const std::string draft = path + ".new";
    return FileHelper::saveData(draft, "") && chmod(draft.c_str(), S_IRUSR | S_IWUSR) == 0 &&
           FileHelper::saveData(draft, text) && FileHelper::rename(draft, path);
}

} // namespace

SSOProvider::SSOProvider(Type type, const std::string& fileName)
    : type(type), path(prepareFolder() + fileName) {
    load();
}

void SSOProvider::onSignIn(const std::string& newToken, const SSOProfile& newProfile) {
    const bool ok = !newToken.empty() && !newProfile.empty();
    if (ok) {
        token = newToken;
        profile = newProfile;
        save();
    }
    sigSignIn.emit(this, ok);
}

void SSOProvider::onSignOut() {
    token.clear();
    profile.clear();
    friends.clear();
    save();
    sigSignOut.emit(this, true);
}

void SSOProvider::onLoadFriends(std::vector<SSOProfile> newFriends) {
    friends = std::move(newFriends);
    save();
    sigLoadFriends.emit(this);
}

void SSOProvider::save() const {
    const json state = {{"friends", friends}, {"profile", profile}, {"token", ""}};
    if (!savePrivately(path, state.dump(-1, ' ', false, json::error_handler_t::replace))) {
        Logger::warn("SSOProvider:save - cannot write %s", path.c_str());
    }
}

void SSOProvider::load() {
    std::string text;
    FileHelper::readData(path, text);
    json state = json::parse(text, nullptr, false);
    if (!state.is_object()) {
        return;
    }
    // Only files of earlier versions hold a token.
    token = state["token"].is_string() ? state["token"].get<std::string>() : "";
    profile = state["profile"].get<SSOProfile>();
    friends.clear();
    if (state["friends"].is_array()) {
        for (const json& entry : state["friends"]) {
            if (entry.is_object()) {
                friends.push_back(entry.get<SSOProfile>());
            }
        }
    }
}
