#pragma once

#include "server/Books.h"
#include "server/Server.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>

namespace server {

using Json = nlohmann::json;

/// What came back; the status is 0 when nobody answered.
struct Answer {
    int status = 0;
    std::string text;
    httplib::Headers headers;

    Json json() const { return Json::parse(text); }
    /// The properties of a successful reply of that class.
    Json properties(const std::string& kind) const;
    /// The same for a list, with each item taken out of its envelope.
    Json items(const std::string& kind) const;
    std::string header(const std::string& name) const;
};

struct Player {
    std::string id;
    std::string accessToken;
    std::string refreshToken;
    bool isNew = false;

    std::string path(const std::string& rest = {}) const { return "/users/" + id + rest; }
};

/// A server on fresh folders, with the real catalogue, settings and friends, two packages and one avatar.
class ServerTest : public testing::Test {
protected:
    static constexpr std::int64_t kMonday = 1767571200;
    static constexpr std::int64_t kDay = 86400;
    /// However slow the machine, no request of a test reaches these times, unless a test sets them.
    static constexpr Patience kUnhurried{.request = std::chrono::hours{24}, .crowd = std::chrono::hours{24}};

    ServerTest();
    ~ServerTest() override;

    /// Replaces the server by a new one on the same folders.
    void restart();
    Books& books() { return backend->books(); }

    Answer exchange(const std::string& method, const std::string& path, httplib::Headers headers = {},
                    const std::string& body = {}) const;
    /// A call to the REST service; the path lacks the version.
    Answer call(const Player& player, const std::string& method, const std::string& path,
                const Json& body = nullptr) const;
    Answer get(const Player& player, const std::string& rest) const {
        return call(player, "GET", player.path(rest));
    }
    /// A write to one of the player's own paths, which must be acknowledged.
    void write(const Player& player, const std::string& method, const std::string& rest,
               const Json& body) const;

    static std::string credential(const std::string& id, const std::string& salt);
    static Player playerFrom(const Answer& tokenReply);
    Player signIn(const std::string& id, const std::string& provider = "anonymous") const;
    /// A player with a user record, 5000 coins and 5 crystals.
    Player newPlayer(const std::string& id = "device1") const;
    /// Coins and crystals.
    std::pair<std::int64_t, std::int64_t> purse(const Player& player);

    std::filesystem::path folder;
    std::atomic<std::int64_t> now = kMonday;
    Options options;
    std::optional<Server> backend;
};

} // namespace server
