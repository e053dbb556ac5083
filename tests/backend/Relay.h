#pragma once

#include <openssl/ssl.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vyr {

// Stands on loopback between a client and an HTTPS service, under the service's own certificate, and passes
// each request on and its reply back, one connection at a time. It can lose a reply: the service gets the
// request and answers it, and the client's connection breaks before any of the answer reaches it.
class Relay {
public:
    // The service's certificate and key, and its port.
    Relay(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
          int servicePort);
    ~Relay();
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    std::string address() const;
    // The reply to the next request whose text holds this is lost.
    void loseReplyTo(std::string text);
    // The request line of every request so far, followed by its "Request-Id" header line when it has one.
    std::vector<std::string> requests();

private:
    template <auto release>
    struct Releaser {
        void operator()(auto* handle) const { release(handle); }
    };
    using Context = std::unique_ptr<SSL_CTX, Releaser<SSL_CTX_free>>;

    void serve();
    void relay(int client);
    std::string forward(const std::string& request);
    void note(const std::string& request);
    bool takeLoss(const std::string& request);

    const int servicePort;
    Context asService;
    Context asClient;
    int listener = -1;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::string toLose;
    std::vector<std::string> seen;
};

} // namespace vyr
