#include "backend/net/RestAuth.h"

#include "backend/JsonText.h"
#include "backend/Lookup.h"
#include "backend/Text.h"
#include "backend/net/RestConfig.h"
#include "backend/storage/Storage.h"
#include "utils/Base64.h"
#include "utils/HashUtils.h"
#include "utils/Logger.h"
#include "utils/SystemUtils.h"
#include "utils/Transfer.h"

#include <fmt/format.h>

namespace vyr {
namespace {

constexpr const char* kFileName = "auth_v2.bin";
constexpr Transfer::SpeedLimit kSpeedLimit{.bytesPerSecond = 1, .seconds = 5};

// A member that is missing or of another type gives T's empty value.
template <class T>
T member(const Json& object, const char* key) {
    return object.contains(key) ? convertJson<T>(object[key]).value_or(T()) : T();
}

RestToken readToken(const std::string& body) {
    const Json reply = readJson(body);
    const Json properties = member<Json>(reply, "properties");
    if (member<std::string>(reply, "class") != "token" || !properties.is_object()) {
        return {};
    }
    const RestToken token{
        member<std::string>(properties, "userId"), member<std::string>(properties, "access_token"),
        member<std::string>(properties, "refresh_token"), !member<bool>(properties, "isNew")};
    const bool safe =
        isSafeAccountId(token.userId) && isSafeToken(token.accessToken) && isSafeToken(token.refreshToken);
    return safe ? token : RestToken();
}

} // namespace

struct RestAuth::Call {
    const char* path;
    std::string authorization;
    std::string body;
    const char* logName;
    const char* curlErrorPrefix;
};

RestAuth* RestAuth::getInstance() {
    static RestAuth instance;
    return &instance;
}

RestAuth::RestAuth()
    : mUrl(RestConfig::REST_AUTH() + RestConfig::REST_VERSION), mSalt(RestConfig::REST_SALT()) {
    load();
}

RestToken RestAuth::getToken(const std::string& id, const Provider& provider, bool forced,
                             std::stop_token stop) {
    const bool isAccount = provider == Provider::CORVEX;
    if (!(isAccount ? isSafeAccountId(id) : isSafeExternalId(id))) {
        return {};
    }
    RestToken token = isAccount ? find(id) : RestToken();
    if (token.isComplete()) {
        if (!forced) {
            return token;
        }
        token = queryToken(token, stop);
    }
    if (!token.isComplete()) {
        token = queryToken(id, provider, stop);
    }
    if (token.isComplete()) {
        keep(token);
    }
    return token;
}

RestToken RestAuth::queryToken(const std::string& id, const Provider& provider, std::stop_token stop) const {
    return perform({.path = "/auth/token",
                    .authorization = "Basic " + getCredentials(id),
                    .body = getBody(provider),
                    .logName = "RestAuth::queryToken",
                    .curlErrorPrefix = "RestAuth::queryToken -"},
                   std::move(stop));
}

RestToken RestAuth::queryToken(const RestToken& token, std::stop_token stop) const {
    return perform({.path = "/auth/refresh_token",
                    .authorization = "Bearer " + token.refreshToken,
                    .logName = "RestAuth::queryRefreshToken",
                    .curlErrorPrefix = "RestAuth::queryRefreshToken:"},
                   std::move(stop));
}

std::string RestAuth::getCredentials(const std::string& id) const {
    return base64_encode(id + ":" + HashUtils::md5(id + mSalt));
}

std::string RestAuth::getBody(const Provider& provider) {
    return fmt::format(R"({{"provider":"{}"}})", provider.getKey());
}

size_t RestAuth::writeCallback(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

RestToken RestAuth::perform(const Call& call, std::stop_token stop) const {
    std::string reply;
    Transfer transfer;
    transfer.prepare(mUrl + call.path, kSpeedLimit);
    transfer.set(CURLOPT_WRITEFUNCTION, &writeCallback);
    transfer.set(CURLOPT_WRITEDATA, &reply);
    transfer.set(CURLOPT_POST, 1L);
    transfer.setHeaders({"Authorization: " + call.authorization, "platform: " + SystemUtils::getPlatform()});
    transfer.setBody(call.body);

    const CURLcode result = transfer.run(stop);
    RestToken token = readToken(reply);
    if (stop.stop_requested()) {
        return token;
    }
    if (result != CURLE_OK) {
        Logger::info("%s Curl error: %s", call.curlErrorPrefix, curl_easy_strerror(result));
    }
    if (!token.isComplete()) {
        Logger::info("%s: invalid token", call.logName);
        Logger::info("%s: corvexId - %s", call.logName, token.userId.c_str());
    }
    return token;
}

bool RestAuth::hasToken(const std::string& accountId) {
    return find(accountId).isComplete();
}

RestToken RestAuth::find(const std::string& userId) {
    const std::lock_guard lock{mMutex};
    return copyBy(mTokens, userId, &RestToken::userId);
}

void RestAuth::keep(const RestToken& token) {
    const std::lock_guard lock{mMutex};
    std::erase_if(mTokens, [&](const RestToken& kept) { return kept.userId == token.userId; });
    mTokens.push_back(token);
    save();
}

void RestAuth::load() {
    std::string text;
    Storage::getInstance()->readData(kFileName, text);
    for (const std::string& record : splitAny(text, "{}")) {
        if (const std::vector<std::string> fields = splitAny(record, "|"); fields.size() == 3) {
            mTokens.push_back({fields[0], fields[1], fields[2]});
        }
    }
}

void RestAuth::save() const {
    std::string text;
    for (const RestToken& token : mTokens) {
        text += fmt::format("{{{}|{}|{}}}", token.userId, token.accessToken, token.refreshToken);
    }
    Storage::getInstance()->saveData(kFileName, text);
}

} // namespace vyr
