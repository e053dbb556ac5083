#pragma once

#include "server/Patience.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace server {

/// The connections that the workers serve, each known by the thread that serves it, and the time that each
/// may take to bring its request. A connection is cut off, by shutting its socket down, which ends every wait
/// of the thread on it, when its request is overdue, when it is the slowest while a crowd holds every thread,
/// and when the listener closes. Each serving thread calls in for its own connection, and says that it is
/// over before its socket is closed, so that no socket that takes the number later is cut off in its place.
class Connections {
public:
    using Clock = std::chrono::steady_clock;

    explicit Connections(const Patience& patience) : patience(patience) {}
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    /// The calling thread's connection has begun its handshake on the socket.
    void begin(int socket);
    /// The calling thread's connection has brought its whole request, and is held to no time any more.
    void requestRead();
    /// The calling thread's connection is over, and its socket about to be closed.
    void end();

    /// Cuts off the connections whose request has had its time.
    void cutOffOverdue();
    /// For a newcomer that waits for a thread in a crowd that began then: cuts off the connection that has
    /// been bringing its request the longest, once the crowd has lasted and that one has had its fresh time.
    /// Gives the time at which to ask again, unless waiting for a thread to come free is enough.
    std::optional<Clock::time_point> makeRoom(Clock::time_point crowdedSince);
    /// Cuts off every connection in hand, and every one that begins from now on.
    void closeAll();

private:
    struct Connection {
        int socket = -1;
        Clock::time_point since;
        bool reading = true;
        bool cut = false;
    };

    // Each of these is called with the mutex held.
    void cutOffOverdue(Clock::time_point now);
    void cutOff(Connection& connection);
    /// Cuts it off for taking too long, which the log says once for each spell of them.
    void cutOffSlow(Connection& connection);
    /// The connection that has been bringing its request the longest, unless all have been cut off or read.
    Connection* oldestReader();

    const Patience patience;
    std::mutex mutex;
    std::map<std::thread::id, Connection> inHand;
    bool closed = false;
    std::optional<Clock::time_point> lastSlow;
};

} // namespace server
