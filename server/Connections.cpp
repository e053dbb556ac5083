#include "server/Connections.h"

#include <fmt/format.h>
#include <sys/socket.h>

#include <algorithm>

namespace server {

void Connections::begin(int socket) {
    const std::lock_guard lock{mutex};
    // A renegotiation begins a handshake again, on a connection that is known already.
    const auto [known, isNew] = inHand.try_emplace(std::this_thread::get_id());
    if (!isNew) {
        return;
    }
    known->second.socket = socket;
    known->second.since = Clock::now();
    if (closed) {
        cutOff(known->second);
    }
}

void Connections::requestRead() {
    const std::lock_guard lock{mutex};
    if (const auto known = inHand.find(std::this_thread::get_id()); known != inHand.end()) {
        known->second.reading = false;
    }
}

void Connections::end() {
    const std::lock_guard lock{mutex};
    inHand.erase(std::this_thread::get_id());
}

void Connections::cutOffOverdue() {
    const std::lock_guard lock{mutex};
    cutOffOverdue(Clock::now());
}

std::optional<Connections::Clock::time_point> Connections::makeRoom(Clock::time_point crowdedSince) {
    const std::lock_guard lock{mutex};
    const Clock::time_point now = Clock::now();
    cutOffOverdue(now);
    // A connection that was cut off frees its thread by itself.
    if (std::ranges::any_of(inHand, [](const auto& known) { return known.second.cut; })) {
        return std::nullopt;
    }
    if (now < crowdedSince + patience.crowd) {
        return crowdedSince + patience.crowd;
    }
    Connection* const oldest = oldestReader();
    // The threads serve requests, which end by themselves, or connections that are yet to begin.
    if (oldest == nullptr) {
        return now + patience.fresh;
    }
    if (now < oldest->since + patience.fresh) {
        return oldest->since + patience.fresh;
    }
    cutOffSlow(*oldest);
    return std::nullopt;
}

void Connections::closeAll() {
    const std::lock_guard lock{mutex};
    closed = true;
    for (auto& [thread, connection] : inHand) {
        cutOff(connection);
    }
}

void Connections::cutOffOverdue(Clock::time_point now) {
    for (auto& [thread, connection] : inHand) {
        if (connection.reading && !connection.cut && now - connection.since >= patience.request) {
            cutOffSlow(connection);
        }
    }
}

void Connections::cutOff(Connection& connection) {
    ::shutdown(connection.socket, SHUT_RDWR);
    connection.cut = true;
}

void Connections::cutOffSlow(Connection& connection) {
    cutOff(connection);
    if (const Clock::time_point now = Clock::now(); !lastSlow || now - *lastSlow > patience.spell) {
        fmt::print(stderr, "server: dropping connections that are too slow to send their request\n");
    }
    lastSlow = Clock::now();
}

Connections::Connection* Connections::oldestReader() {
    Connection* oldest = nullptr;
    for (auto& [thread, connection] : inHand) {
        if (connection.reading && !connection.cut &&
            (oldest == nullptr || connection.since < oldest->since)) {
            oldest = &connection;
        }
    }
    return oldest;
}

} // namespace server
