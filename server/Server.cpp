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
int rememberedPort(const Books& books) {
    return static_cast<int>(toInteger(books.note(kPortNote).value_or("")).value_or(0));
}

} // namespace

struct Server::Parts {
    explicit Parts(Options given) : options(std::move(given)) {}

    /// The port, and the service that gives clients the address with it.
    struct Site {
        Site(Parts& parts, int wanted, bool mayTakeAnother)
            : port(wanted, mayTakeAnother), address(fmt::format("https://{}:{}", kLoopback, port.number())),
              service(parts.options, parts.content, parts.books, address) {}

        const Port port;
        const std::string address;
        const Service service;
    };

    const Options options;
    const Content content{options.contentFolder};
    const std::filesystem::path folder = madeFolder(options.dataFolder);
    const Certificate certificate = Certificate::in(folder);
    Books books{folder / "books.sqlite"};
    std::unique_ptr<const Site> site;
    std::optional<Listener> listener;
};

Server::Server(Options options) : parts(std::make_unique<Parts>(std::move(options))) {
    enrolDemoFriends(parts->books, parts->content.friends);
    const int wanted = parts->options.port;
    parts->site = std::make_unique<Parts::Site>(*parts, wanted != 0 ? wanted : rememberedPort(parts->books),
                                                wanted == 0);
    try {
        start();
    } catch (const Listener::PortTaken&) {
        if (wanted != 0) {
            throw;
        }
        // Another server whose data folder remembers the same port began to listen there after this one had
        // claimed it.
        parts->site = std::make_unique<Parts::Site>(*parts, 0, true);
        start();
    }
    parts->books.setNote(kPortNote, std::to_string(port()));
}

Server::~Server() = default;

void Server::stop() {
    parts->listener.reset();
}

void Server::start() {
    if (!isRunning()) {
        parts->listener.emplace(port(), parts->certificate, parts->site->service, parts->content.folder,
                                parts->options.patience);
    }
}

bool Server::isRunning() const {
    return parts->listener.has_value();
}

int Server::port() const {
    return parts->site->port.number();
}

std::string Server::address() const {
    return parts->site->address;
}

std::filesystem::path Server::caFile() const {
    return parts->certificate.certificateFile;
}

Books& Server::books() {
    return parts->books;
}

} // namespace server
