/*
 * Keeps one network's sign-in in memory and in a JSON file. The constructor loads what an earlier
 * run saved. An accepted answer updates the fields, saves them and only then emits, so listeners
 * read the new state; a refused sign-in only emits.
 */
#include "com/sso/core/SSOProvider.h"

#include "utils/FileHelper.h"
#include "utils/FileWriter.h"
#include "utils/SystemUtils.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

std::string prepareFolder() {
    std::string folder = FileHelper::getWritablePath() + "sso/";
    // The folder is marked as not to be backed up only when it is made here.
    if (!FileHelper::isDirectoryExist(folder)) {
        FileHelper::createDirectory(folder);
        SystemUtils::getInstance()->setDoNotBackup(folder);
    }
    return folder;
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
    // Broken UTF-8 in a name is written as a replacement character; by default dump() would throw.
    const json state = {{"friends", friends}, {"profile", profile}, {"token", ""}};
    // Closed to other users, and taking the old file's place only when whole.
    FileWriter::getInstance()->write(path, state.dump(-1, ' ', false, json::error_handler_t::replace),
                                     &FileWriter::replaceFile);
}

void SSOProvider::load() {
    std::string text;
    FileWriter::getInstance()->readData(path, text);
    json state = json::parse(text, nullptr, false);
    // An empty or damaged text parses to a discarded value, which is no object, so the fields keep
    // their initial values.
    if (!state.is_object()) {
        return;
    }
    // Only files of earlier versions hold a token.
    token = state["token"].is_string() ? state["token"].get<std::string>() : "";
    // For an absent key, operator[] adds a null, in which from_json finds nothing: the result is a
    // new profile with the locale "en".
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
