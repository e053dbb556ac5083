#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace server {

class Connections;
class Service;
class Workers;
struct Certificate;
struct Patience;

inline constexpr char kLoopback[] = "127.0.0.1";

/// Serves the REST service and the content folder's downloads over HTTPS, for as long as it lives.
class Listener {
public:
    /// Thrown when another socket listens on the port.
    struct PortTaken : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    Listener(int port, const Certificate& certificate, const Service& service,
             const std::filesystem::path& contentFolder, const Patience& patience);
    ~Listener();

private:
    std::unique_ptr<Connections> connections;
    std::unique_ptr<Workers> workers;
    std::unique_ptr<httplib::SSLServer> http;
    std::thread thread;
};

} // namespace server
