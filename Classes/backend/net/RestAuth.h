#pragma once

#include "backend/net/RestToken.h"
#include "backend/records/Provider.h"

#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

namespace vyr {

// Obtains tokens from the authentication service and keeps one set for each account. Any thread may call;
// the queries block until the service has answered or the stop token is triggered.
class RestAuth {
public:
    static RestAuth* getInstance();

    // For CORVEX the id is an account's, and its kept set serves unless a refresh is forced. Any other
    // provider always asks the service. The result is incomplete on failure.
    RestToken getToken(const std::string& id, const Provider& provider, bool forced,
                       std::stop_token stop = {});

    RestToken queryToken(const std::string& id, const Provider& provider, std::stop_token stop = {}) const;
    RestToken queryToken(const RestToken& token, std::stop_token stop = {}) const;

    // Whether a complete set of the account is kept.
    bool hasToken(const std::string& accountId);

    std::string getCredentials(const std::string& id) const;
    static std::string getBody(const Provider& provider);

private:
    struct Call;

    RestAuth();

    static size_t writeCallback(char* data, size_t size, size_t count, void* body);
    RestToken perform(const Call& call, std::stop_token stop) const;

    RestToken find(const std::string& userId);
    void keep(const RestToken& token);
    void load();
    void save() const;

    const std::string mUrl;
    const std::string mSalt;
    // Guards the tokens and their file; it is not held during an exchange.
    std::mutex mMutex;
    std::vector<RestToken> mTokens;
};

} // namespace vyr
