/*
 * Claims a loopback port by binding a socket that stays open, without listening, until the
 * destructor closes it.
 */
#include "server/Port.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {

Port::Port(int wanted, bool mayTakeAnother) : descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The option has to be set before the bind, which is when it counts.
    share(descriptor);
    // The second bind, with 0, lets the system pick a free port.
    if (!bindTo(wanted) && !(mayTakeAnother && bindTo(0))) {
        ::close(descriptor);
        throw std::runtime_error(fmt::format("port {} is not available", wanted));
    }
}

Port::~Port() {
    ::close(descriptor);
}

void Port::share(int socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

bool Port::bindTo(int port) {
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // getsockname overwrites address with the port really bound, which for 0 is known only now.
    if (::bind(descriptor, generic, size) != 0 || ::getsockname(descriptor, generic, &size) != 0) {
        return false;
    }
    bound = ntohs(address.sin_port);
    return true;
}

} // namespace server
