/*
 * Passes requests between two TLS connections on a single thread. serve() accepts a client, and
 * relay() reads one request from it, writes it down, decides whether its reply is to be lost, and
 * has forward() fetch the reply over a new connection to the service. Only the text to lose and
 * the list of requests are shared with the test's thread, under the mutex; the rest is set before
 * the thread starts.
 */
#include "tests/backend/Relay.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <stdexcept>

namespace vyr {
namespace {

// Nothing that the tests send takes a moment, so this only keeps a broken test from hanging.
constexpr timeval kPatience{.tv_sec = 30, .tv_usec = 0};

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// The limits apply to each blocking call, so a silent other side makes a read or write fail
// instead of waiting for good.
int newSocket() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
    return socket;
}

std::string lowerCase(std::string text) {
    // std::tolower is undefined for negative values, which a plain char can have, hence the
    // unsigned parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// The whole header line, without its line break; empty when the head has none of that name.
std::string headerLine(const std::string& head, const std::string& name) {
    // The line break before the name and the colon after it make sure that a whole header name
    // matches, and not the end of a longer one. In "POST / HTTP/1.1\r\nRequest-Id: 7\r\n" the
    // match is at 15, and the 13 characters from 17 on are returned in their original case.
    const size_t start = lowerCase(head).find("\r\n" + lowerCase(name) + ":");
    if (start == std::string::npos) {
        return {};
    }
    return head.substr(start + 2, head.find("\r\n", start + 2) - start - 2);
}

size_t contentLength(const std::string& head) {
    const std::string line = headerLine(head, "Content-Length");
    // std::stoul skips the space after the colon. A request without this header counts as having
    // no body.
    return line.empty() ? 0 : std::stoul(line.substr(line.find(':') + 1));
}

// One end of a connection, which it closes without a word of goodbye unless it is told to say one.
struct Connection {
    // Takes over the socket, which is closed together with the connection.
    Connection(int socket, SSL_CTX* context) : socket(socket), ssl(SSL_new(context)) {
        SSL_set_fd(ssl, socket);
    }
    ~Connection() {
        // Frees the TLS state but leaves the socket open, since SSL_set_fd does not hand over
        // ownership; hence the separate close.
        SSL_free(ssl);
        ::close(socket);
    }
    // A copy would free the same state and close the same socket a second time.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The bytes up to the end of the request: its head and as much body as that announces.
    std::optional<std::string> readRequest() const {
        std::string text;
        for (;;) {
            const size_t end = text.find("\r\n\r\n");
            // The blank line ends at end + 4, while end + 2 keeps the line break of the last
            // header. With end at 100 and a length of 5, the request is complete at 109 bytes.
            if (end != std::string::npos && text.size() >= end + 4 + contentLength(text.substr(0, end + 2))) {
                return text;
            }
            if (!readSome(text)) {
                return std::nullopt;
            }
        }
    }

    // Everything, until the other side closes.
    std::string readAll() const {
        std::string text;
        // An orderly close, a broken connection and a timeout all end the loop, and what came
        // before is returned, so a reply that the service cuts short is passed on just as short.
        while (readSome(text)) {
        }
        return text;
    }

    bool readSome(std::string& text) const {
        char buffer[16384];
        const int count = SSL_read(ssl, buffer, sizeof buffer);
        if (count <= 0) {
            return false;
        }
        text.append(buffer, static_cast<size_t>(count));
        return true;
    }

    void write(const std::string& bytes) const {
        // SSL_write has no defined result for zero bytes, and the reply is empty when the service
        // could not be reached.
        if (!bytes.empty()) {
            SSL_write(ssl, bytes.data(), static_cast<int>(bytes.size()));
        }
    }

    const int socket;
    SSL* const ssl;
};

} // namespace

Relay::Relay(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
             int servicePort)
    : servicePort(servicePort), asService(SSL_CTX_new(TLS_server_method())),
      asClient(SSL_CTX_new(TLS_client_method())), listener(newSocket()) {
    // A client that is gone must not end the test process when the relay writes to it.
    std::signal(SIGPIPE, SIG_IGN);
    // The same certificate serves both sides: it is shown to the client, and it is what the
    // service's own certificate is checked against.
    if (SSL_CTX_use_certificate_chain_file(asService.get(), certificateFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(asService.get(), keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_load_verify_locations(asClient.get(), certificateFile.c_str(), nullptr) != 1) {
        throw std::runtime_error("the relay cannot use the service's certificate");
    }
    SSL_CTX_set_verify(asClient.get(), SSL_VERIFY_PEER, nullptr);

    // Port 0 lets the system choose a free one, and getsockname then writes the chosen port into
    // the address.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener, 16) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("the relay cannot listen");
    }
    port = ntohs(address.sin_port);
    // Comes last, because the thread uses the contexts and the listener. A client that connects
    // earlier waits in the listen queue.
    thread = std::thread([this] { serve(); });
}

Relay::~Relay() {
    // Wakes the waiting accept, which then fails.
    ::shutdown(listener, SHUT_RDWR);
    // The thread has to be done before the listener is closed, or it might use a number that the
    // system has already given to another file.
    thread.join();
    ::close(listener);
}

std::string Relay::address() const {
    return fmt::format("https://127.0.0.1:{}", port);
}

void Relay::loseReplyTo(std::string text) {
    const std::lock_guard lock{mutex};
    toLose = std::move(text);
}

std::vector<std::string> Relay::requests() {
    const std::lock_guard lock{mutex};
    return seen;
}

void Relay::serve() {
    for (;;) {
        const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            return;
        }
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
        ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
        // Runs to its end before the next accept, so the list of requests keeps the order of the
        // connections.
        relay(client);
    }
}

void Relay::relay(int client) {
    // Owns the client's socket from here on, so every return below closes it.
    const Connection fromClient{client, asService.get()};
    if (SSL_accept(fromClient.ssl) != 1) {
        return;
    }
    const std::optional<std::string> request = fromClient.readRequest();
    if (!request) {
        return;
    }
    // Comes before the loss is decided, so a request whose reply is lost is listed too.
    note(*request);
    const bool lost = takeLoss(*request);
    // Happens even when the reply will be lost: the service has to act on the request and only the
    // client may miss the outcome.
    const std::string reply = forward(*request);
    if (lost) {
        // Closes without TLS's closing message, so the client sees a broken connection and no byte
        // of the reply.
        return;
    }
    fromClient.write(reply);
    // Tells the client that the reply ended on purpose and was not cut off.
    SSL_shutdown(fromClient.ssl);
}

// The service's whole reply; it closes the connection after one request.
std::string Relay::forward(const std::string& request) {
    const Connection toService{newSocket(), asClient.get()};
    const sockaddr_in address = loopback(servicePort);
    if (::connect(toService.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        SSL_connect(toService.ssl) != 1) {
        return {};
    }
    toService.write(request);
    return toService.readAll();
}

void Relay::note(const std::string& request) {
    // Keeps the last header's line break but not the blank line. A noted line looks like "POST
    // /v2.0/users HTTP/1.1 Request-Id: 7".
    const std::string head = request.substr(0, request.find("\r\n\r\n") + 2);
    std::string line = head.substr(0, head.find("\r\n"));
    if (const std::string id = headerLine(head, "Request-Id"); !id.empty()) {
        line += " " + id;
    }
    const std::lock_guard lock{mutex};
    seen.push_back(line);
}

bool Relay::takeLoss(const std::string& request) {
    const std::lock_guard lock{mutex};
    // An empty text means that nothing is to be lost. It needs its own check, because find() would
    // find it in every request.
    if (toLose.empty() || request.find(toLose) == std::string::npos) {
        return false;
    }
    // Works once, so the client's repeat of the same request gets its reply.
    toLose.clear();
    return true;
}

} // namespace vyr
