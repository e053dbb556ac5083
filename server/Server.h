#pragma once

#include "server/Patience.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

class Books;

/// The salt of a game that runs with the default deployment settings.
inline constexpr std::string_view kDefaultSalt = "tezmo-dev-salt";

struct Options {
    /// Holds the database and the certificate; made when missing.
    std::filesystem::path dataFolder;
    /// The built "server-content" folder: catalogue, server-set values, demo friends, packages and avatars.
    std::filesystem::path contentFolder;
    /// 0 takes the port that this data folder had last time, or any free one.
    int port = 0;
    /// Must equal the salt from which the client derives its credentials.
    std::string salt;
    /// The date in UTC seconds; the system's when empty. Called on the server's threads.
    std::function<std::int64_t()> clock;
    /// Lets the host furnish a new player before the client hears of the account. Called on a server thread.
    std::function<void(Books& books, const std::string& account)> onNewUser;
    Patience patience;
};

/// The local stand-in for the backend: the REST service, its authentication and its downloads, over HTTPS on
/// loopback. It listens from construction on, and throws std::runtime_error when it cannot.
class Server {
public:
    explicit Server(Options options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Takes the service off the network. The books stay open, and address() keeps its value.
    void stop();
    /// Listens again on the same port. Does nothing while running.
    void start();
    bool isRunning() const;

    int port() const;
    /// "https://127.0.0.1:<port>", for both the REST and the authentication service. Avatars are served
    /// below it as "/avatars/<file>".
    std::string address() const;
    /// The certificate that a client must trust.
    std::filesystem::path caFile() const;

    Books& books();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace server
