#include "server/Listener.h"

#include "server/Certificate.h"
#include "server/Connections.h"
#include "server/Port.h"
#include "server/Service.h"
#include "server/Text.h"
#include "server/Workers.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>

namespace server {

namespace {

/// For one read or one write; a request as a whole has less time.
constexpr int kPatienceSeconds = 20;
/// How often an idle listener looks for requests that are overdue.
constexpr std::chrono::milliseconds kOverdueCheck{250};

/// Lends the listener's workers to the HTTP library, which deletes the queue that it is given. The listener
/// looks for overdue requests whenever it is idle or takes a connection.
class LentWorkers final : public httplib::TaskQueue {
public:
    LentWorkers(Workers& workers, Connections& connections) : workers(workers), connections(connections) {}

    void enqueue(std::function<void()> task) override {
        connections.cutOffOverdue();
        workers.enqueue(std::move(task));
    }
    void shutdown() override { workers.shutdown(); }
    void on_idle() override { connections.cutOffOverdue(); }

private:
    Workers& workers;
    Connections& connections;
};

/// A connection is known from the start of its handshake, which is where its time begins, until its session
/// is freed, which the HTTP library does before it closes the socket.
void watchSessions(httplib::SSLServer& http, Connections& connections) {
    static const int watcher = SSL_get_ex_new_index(
        0, nullptr, nullptr, nullptr, [](void*, void* watching, CRYPTO_EX_DATA*, int, long, void*) {
            // Every session of the process comes here, those of clients too.
            if (watching != nullptr) {
                static_cast<Connections*>(watching)->end();
            }
        });
    SSL_CTX* const context = http.ssl_context();
    SSL_CTX_set_app_data(context, &connections);
    SSL_CTX_set_info_callback(context, [](const SSL* session, int where, int) {
        if ((where & SSL_CB_HANDSHAKE_START) != 0) {
            auto* const watching = static_cast<Connections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(session)));
            watching->begin(SSL_get_fd(session));
            // The server owns the session, which the library hands to this callback as constant.
            SSL_set_ex_data(const_cast<SSL*>(session), watcher, watching);
        }
    });
}

/// The system holds the connections that wait for a free thread, as many as a crowd brings: the HTTP library
/// asks it for room for five, and it would turn away those beyond them, whose clients would try again ever
/// more slowly.
void bindWithRoomForACrowd(httplib::SSLServer& http, int port) {
    int listening = -1;
    http.set_socket_options([&listening](int socket) {
        Port::share(socket);
        listening = socket;
    });
    if (!http.bind_to_port(kLoopback, port) || ::listen(listening, SOMAXCONN) != 0) {
        throw Listener::PortTaken(fmt::format("cannot listen on port {}", port));
    }
    http.set_socket_options(Port::share);
}

/// A handler runs once its request has come whole.
httplib::Server::Handler reading(Connections& connections, httplib::Server::Handler handler) {
    return [&connections, handler = std::move(handler)](const httplib::Request& request,
                                                        httplib::Response& response) {
        connections.requestRead();
        handler(request, response);
    };
}

void send(const Reply& reply, httplib::Response& response) {
    response.status = static_cast<int>(reply.status);
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    response.set_content(reply.body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

void serveDownloads(httplib::Server& http, Connections& connections, const std::filesystem::path& folder,
                    const char* mediaType) {
    const httplib::Server::Handler download = [=](const httplib::Request& request,
                                                  httplib::Response& response) {
        // Only a plain file name, so that no path leads out of the folder.
        const std::string name = request.matches[1];
        if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
            return send(Refusal::forbidden().reply(), response);
        }
        if (const auto bytes = readFile(folder / name)) {
            return response.set_content(*bytes, mediaType);
        }
        send(Refusal{Status::NotFound, "not_found.file"}.reply(), response);
    };
    http.Get(fmt::format("/{}/(.*)", folder.filename().string()), reading(connections, download));
}

void serveApi(httplib::Server& http, Connections& connections, const Service& service) {
    const httplib::Server::Handler answer = [&service](const httplib::Request& request,
                                                       httplib::Response& response) {
        send(service.answer({.method = request.method,
                             .path = request.path,
                             .query = {request.params.begin(), request.params.end()},
                             .authorization = request.get_header_value("Authorization"),
                             .friends = request.get_header_value("Friends"),
                             .requestId = request.get_header_value("Request-Id"),
                             .body = request.body}),
             response);
    };
    const httplib::Server::Handler handler = reading(connections, answer);
    http.Get(".*", handler).Post(".*", handler).Put(".*", handler).Patch(".*", handler).Delete(".*", handler);
}

/// Every failure carries an error object, also those that the HTTP library raises by itself.
void explainFailures(httplib::Server& http) {
    const httplib::Server::Handler addBody = [](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) {
            send(Refusal{Status{response.status}, "bad_request"}.reply(), response);
        }
    };
    http.set_error_handler(addBody);
    http.set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, const std::exception_ptr& thrown) {
            try {
                std::rethrow_exception(thrown);
            } catch (const std::exception& error) {
                fmt::print(stderr, "server: {} {} failed: {}\n", request.method, request.path, error.what());
            }
            send(Refusal{Status::InternalError, "internal_error"}.reply(), response);
        });
}

} // namespace

Listener::Listener(int port, const Certificate& certificate, const Service& service,
                   const std::filesystem::path& contentFolder, const Patience& patience)
    : connections(std::make_unique<Connections>(patience)),
      workers(std::make_unique<Workers>(
          [this](Workers::Clock::time_point crowdedSince) { return connections->makeRoom(crowdedSince); })),
      http(std::make_unique<httplib::SSLServer>(certificate.certificateFile.c_str(),
                                                certificate.keyFile.c_str())) {
    http->new_task_queue = [this] { return new LentWorkers(*workers, *connections); };
    http->set_tcp_nodelay(true);
    http->set_payload_max_length(kMaxBodyBytes);
    // One request to a connection: an idle one that was kept alive would make stopping wait for its time-out.
    http->set_keep_alive_max_count(1);
    http->set_keep_alive_timeout(kPatienceSeconds);
    http->set_read_timeout(kPatienceSeconds);
    http->set_write_timeout(kPatienceSeconds);
    http->set_idle_interval(kOverdueCheck);

    serveDownloads(*http, *connections, contentFolder / "packages", "application/zip");
    serveDownloads(*http, *connections, contentFolder / "avatars", "image/png");
    serveApi(*http, *connections, service);
    explainFailures(*http);

    if (!http->is_valid()) {
        throw std::runtime_error(fmt::format("cannot use {}", certificate.certificateFile.string()));
    }
    watchSessions(*http, *connections);
    bindWithRoomForACrowd(*http, port);
    thread = std::thread([this] { http->listen_after_bind(); });
    // A stop that came before the loop had begun would be lost.
    while (!http->is_running()) {
        std::this_thread::sleep_for(std::chrono::microseconds{100});
    }
}

Listener::~Listener() {
    http->stop();
    // The listener may be waiting for a free thread, for a connection that it had taken before the stop.
    workers->close();
    // Whatever their clients do, the threads are then soon free to be joined.
    connections->closeAll();
    thread.join();
}

} // namespace server
