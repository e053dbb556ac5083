/*
 * Sets up a server in a temporary folder for each test and talks to it as a client would. A token
 * reply becomes a player, whose access token then goes with each call. The calls all pass through
 * exchange(), and its answers are unpacked by methods that also check status and class. The server
 * lives in an optional, so tests can change the options or the files and build it anew on the same
 * folders.
 */
#include "tests/server/ServerTest.h"

#include "server/Text.h"

#include <fstream>

namespace server {

namespace fs = std::filesystem;

// A wrong status or class is noted as a failure and the method goes on; text that is no JSON, or
// lacks a key, throws instead, which ends the test.
Json Answer::properties(const std::string& kind) const {
    EXPECT_EQ(status, 200) << text;
    EXPECT_EQ(json().at("class"), kind);
    return json().at("properties");
}

Json Answer::items(const std::string& kind) const {
    Json list = Json::array();
    for (const Json& item : properties(kind)) {
        list.push_back(item.at("properties"));
    }
    return list;
}

std::string Answer::header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

ServerTest::ServerTest() : folder(fs::temp_directory_path() / ("tezmo-server-" + randomHex(8))) {
    const fs::path content = folder / "content";
    create_directories(content / "packages");
    create_directories(content / "avatars");
    fs::copy(SERVER_DATA_SOURCE, content);
    std::ofstream{content / "packages/index.json"} << R"([
        {"id": "a1", "name": "moths", "key": "k1", "type": "butterfly", "version": "1.0.0", "file": "a1.zip"},
        {"id": "b2", "name": "cave", "key": "k2", "type": "bonuslocation", "version": "2.0.0", "file": "b2.zip"}])";
    // The zero byte goes in as a character of its own, since a literal would end at it.
    std::ofstream{content / "packages/a1.zip"} << "archive" << '\0' << "bytes";
    std::ofstream{content / "avatars/avatar_1.png"} << "picture";

    // The clock reads now at each call, so a test moves the server's time by assigning to it.
    options = {.dataFolder = folder / "data",
               .contentFolder = content,
               .salt = "fourteen-chars",
               .clock = [this] { return now.load(); },
               .patience = kUnhurried};
    restart();
}

ServerTest::~ServerTest() {
    // The server goes first, so that it holds no file in the folder being removed.
    backend.reset();
    remove_all(folder);
}

void ServerTest::restart() {
    // The old server ends before the new one is built on its folders. If building throws, backend
    // stays empty.
    backend.reset();
    backend.emplace(options);
}

Answer ServerTest::exchange(const std::string& method, const std::string& path, httplib::Headers headers,
                            const std::string& body) const {
    httplib::Client client{backend->address()};
    client.set_ca_cert_path(backend->caFile());
    // Sends the path as written, so that an escaped one such as ..%2f reaches the server
    // unchanged.
    client.set_url_encode(false);
    client.set_read_timeout(std::chrono::minutes{1});
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.headers = std::move(headers);
    request.body = body;
    const httplib::Result result = client.send(request);
    return result ? Answer{result->status, result->body, result->headers} : Answer{};
}

Answer ServerTest::call(const Player& player, const std::string& method, const std::string& path,
                        const Json& body) const {
    // A null body is sent as no text at all, not as the word null.
    return exchange(method, "/v2.0" + path, {{"Authorization", "Bearer " + player.accessToken}},
                    body.is_null() ? "" : body.dump());
}

void ServerTest::write(const Player& player, const std::string& method, const std::string& rest,
                       const Json& body) const {
    call(player, method, player.path(rest), body).properties("success");
}

std::string ServerTest::credential(const std::string& id, const std::string& salt) {
    return httplib::make_basic_authentication_header(id, md5(id + salt)).second;
}

Player ServerTest::playerFrom(const Answer& tokenReply) {
    const Json token = tokenReply.properties("token");
    return {token.at("userId"), token.at("access_token"), token.at("refresh_token"), token.at("isNew")};
}

Player ServerTest::signIn(const std::string& id, const std::string& provider) const {
    return playerFrom(exchange("POST", "/v2.0/auth/token", {{"Authorization", credential(id, options.salt)}},
                               Json{{"provider", provider}}.dump()));
}

Player ServerTest::newPlayer(const std::string& id) const {
    const Player player = signIn(id);
    const Json fields{{"uid", player.id}, {"ingameCoins", "5000"}, {"ingameMoney", "5"}, {"totalLives", "5"}};
    call(player, "POST", "/users", fields).properties("user");
    return player;
}

std::pair<std::int64_t, std::int64_t> ServerTest::purse(const Player& player) {
    return {books().number(player.id, "ingameCoins"), books().number(player.id, "ingameMoney")};
}

} // namespace server
