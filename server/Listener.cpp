#include "server/Listener.h"

#include "server/Certificate.h"
#include "server/Port.h"
#include "server/Service.h"
#include "server/Text.h"
#include "server/Workers.h"

#include <fmt/format.h>
#include <httplib.h>

namespace server {

namespace {

constexpr int kPatienceSeconds = 20;

/// Lends the listener's workers to the HTTP library, which deletes the queue that it is given.
class LentWorkers final : public httplib::TaskQueue {
public:
    explicit LentWorkers(Workers& workers) : workers(workers) {}

    void enqueue(std::function<void()> task) override { workers.enqueue(std::move(task)); }
    void shutdown() override { workers.shutdown(); }

private:
    Workers& workers;
};

void send(const Reply& reply, httplib::Response& response) {
    response.status = static_cast<int>(reply.status);
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    response.set_content(reply.body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

void serveDownloads(httplib::Server& http, const std::filesystem::path& folder, const char* mediaType) {
    const std::string pattern = fmt::format("/{}/(.*)", folder.filename().string());
    http.Get(pattern, [=](const httplib::Request& request, httplib::Response& response) {
        // Only a plain file name, so that no path leads out of the folder.
        const std::string name = request.matches[1];
        if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
            return send(Refusal::forbidden().reply(), response);
        }
        if (const auto bytes = readFile(folder / name)) {
            return response.set_content(*bytes, mediaType);
        }
        send(Refusal{Status::NotFound, "not_found.file"}.reply(), response);
    });
}

void serveApi(httplib::Server& http, const Service& service) {
    const httplib::Server::Handler handler = [&service](const httplib::Request& request,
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
                   const std::filesystem::path& contentFolder)
    : workers(std::make_unique<Workers>()),
      http(std::make_unique<httplib::SSLServer>(certificate.certificateFile.c_str(),
                                                certificate.keyFile.c_str())) {
    http->new_task_queue = [this] { return new LentWorkers(*workers); };
    http->set_socket_options(Port::share);
    http->set_tcp_nodelay(true);
    http->set_payload_max_length(kMaxBodyBytes);
    // One request to a connection: an idle one that was kept alive would make stopping wait for its time-out.
    http->set_keep_alive_max_count(1);
    http->set_keep_alive_timeout(kPatienceSeconds);
    http->set_read_timeout(kPatienceSeconds);
    http->set_write_timeout(kPatienceSeconds);

    serveDownloads(*http, contentFolder / "packages", "application/zip");
    serveDownloads(*http, contentFolder / "avatars", "image/png");
    serveApi(*http, service);
    explainFailures(*http);

    if (!http->is_valid()) {
        throw std::runtime_error(fmt::format("cannot use {}", certificate.certificateFile.string()));
    }
    if (!http->bind_to_port(kLoopback, port)) {
        throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    }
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
    thread.join();
}

} // namespace server
