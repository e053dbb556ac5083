#pragma once

#include <chrono>

namespace server {

/// How long the server waits on the connections that bring it requests. The defaults suit the game; a test
/// lengthens the times that it does not mean to reach and shortens those that it does.
struct Patience {
    using Duration = std::chrono::steady_clock::duration;

    /// From the start of the handshake to the end of the body: far more than any request of the game takes.
    Duration request = std::chrono::seconds{5};
    /// How long every thread may be taken before the slowest senders give way to newcomers; a burst of
    /// requests ends well within it.
    Duration crowd = std::chrono::seconds{2};
    /// Even in a crowd, a connection has this long to bring its request before it may give way.
    Duration fresh = std::chrono::milliseconds{250};
    /// Slow senders cut off less than this apart are one spell of them, which the log tells once.
    Duration spell = std::chrono::seconds{10};
};

} // namespace server
