#pragma once

namespace server {

/// A claim on a loopback port. It does not listen, so callers are turned away while the server is stopped,
/// but the system hands the port to nobody else in the meantime.
class Port {
public:
    /// Takes the wanted port, or any free one for 0. When the wanted one is in use, it takes another if it
    /// may, and throws std::runtime_error if not.
    Port(int wanted, bool mayTakeAnother);
    ~Port();
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    int number() const { return bound; }

    /// Lets a socket bind beside the claim, and beside the lingering connections of an earlier run.
    static void share(int socket);

private:
    bool bindTo(int port);

    int descriptor = -1;
    int bound = 0;
};

} // namespace server
