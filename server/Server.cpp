#include "server/Server.h"

#include "server/Certificate.h"
#include "server/DemoFriends.h"
#include "server/Listener.h"
#include "server/Port.h"
#include "server/Service.h"
#include "server/Text.h"

#include <fmt/format.h>

namespace server {

namespace {

constexpr char kPortNote[] = "port";

std::filesystem::path madeFolder(const std::filesystem::path& folder) {
    create_directories(folder);
    return absolute(folder);
}

/// Clients keep the addresses of packages and avatars, so the port of the last run is the first choice.
Port claimPort(int wanted, const Books& books) {
    if (wanted != 0) {
        return {wanted, false};
    }
    return {static_cast<int>(toInteger(books.note(kPortNote).value_or("")).value_or(0)), true};
}

} // namespace

struct Server::Parts {
    explicit Parts(Options given) : options(std::move(given)) {}

    const Options options;
    const Content content{options.contentFolder};
    const std::filesystem::path folder = madeFolder(options.dataFolder);
    const Certificate certificate = Certificate::in(folder);
    Books books{folder / "books.sqlite"};
    const Port port = claimPort(options.port, books);
    const std::string address = fmt::format("https://{}:{}", kLoopback, port.number());
    const Service service{options, content, books, address};
    std::optional<Listener> listener;
};

Server::Server(Options options) : parts(std::make_unique<Parts>(std::move(options))) {
    parts->books.setNote(kPortNote, std::to_string(port()));
    enrolDemoFriends(parts->books, parts->content.friends);
    start();
}

Server::~Server() = default;

void Server::stop() {
    parts->listener.reset();
}

void Server::start() {
    if (!isRunning()) {
        parts->listener.emplace(port(), parts->certificate, parts->service, parts->content.folder,
                                parts->options.patience);
    }
}

bool Server::isRunning() const {
    return parts->listener.has_value();
}

int Server::port() const {
    return parts->port.number();
}

std::string Server::address() const {
    return parts->address;
}

std::filesystem::path Server::caFile() const {
    return parts->certificate.certificateFile;
}

Books& Server::books() {
    return parts->books;
}

} // namespace server
