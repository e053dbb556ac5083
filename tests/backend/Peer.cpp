/*
 * Runs a real HTTPS server on its own thread, so that the client under test goes through its whole
 * network stack. The handler passes each request to next(), which writes it down, waits while the
 * peer is held and picks a reply, and answer() turns that into a response. Token requests have
 * their own script and list, apart from all others. The test's thread and the server's share these
 * under one mutex.
 */
#include "tests/backend/Peer.h"

#include "backend/net/RestClient.h"
#include "server/Certificate.h"

#include <fmt/format.h>
#include <httplib.h>

namespace vyr {
namespace {

void answer(const Peer::Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    // Without an announced length, the length sent is the body's own. With 100 announced for a
    // body of 10 bytes, the client gets the 10 and then a broken connection, because the provider
    // returns false.
    if (reply.announcedLength == 0) {
        return response.set_content(reply.body, "application/json");
    }
    // The provider runs after this function has returned, when the reply is gone, so it keeps its
    // own copy of the body.
    response.set_content_provider(reply.announcedLength, "application/json",
                                  [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}

} // namespace

Peer::Reply Peer::token(const std::string& account, const std::string& suffix, bool isNew) {
    const nlohmann::json properties{{"userId", account},
                                    {"access_token", "secret-access" + suffix},
                                    {"refresh_token", "secret-refresh" + suffix},
                                    {"isNew", isNew}};
    return {200, nlohmann::json{{"class", "token"}, {"properties", properties}}.dump()};
}

Peer::Peer(const std::filesystem::path& folder) {
    const auto files = server::Certificate::in(folder);
    certificate = files.certificateFile;
    http = std::make_unique<httplib::SSLServer>(certificate.c_str(), files.keyFile.c_str());
    // A single worker takes connections in turn, which keeps the order of requests and replies
    // predictable. The server deletes the queue.
    http->new_task_queue = [] { return new httplib::ThreadPool(1); };
    http->set_tcp_nodelay(true);
    // An idle connection kept open would occupy the only worker. The relay also relies on this
    // close to know where a reply ends.
    http->set_keep_alive_max_count(1);
    http->set_keep_alive_timeout(60);
    http->set_read_timeout(60);

    const httplib::Server::Handler handler = [this](const httplib::Request& request,
                                                    httplib::Response& response) {
        answer(next(request), response);
    };
    // There is no entry for HEAD because httplib sends those requests to the GET handlers.
    http->Get(".*", handler)
        .Post(".*", handler)
        .Put(".*", handler)
        .Patch(".*", handler)
        .Delete(".*", handler);
    port = http->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { http->listen_after_bind(); });
    // Stopping a server that does not run yet has no effect, and the destructor would then wait
    // forever for the thread.
    while (!http->is_running()) {
        std::this_thread::yield();
    }
}

Peer::~Peer() {
    // A held request blocks the worker, and the server's thread cannot end before the worker does.
    hold(false);
    http->stop();
    thread.join();
}

std::string Peer::address() const {
    return fmt::format("https://127.0.0.1:{}", port);
}

Peer::Reply Peer::next(const httplib::Request& request) {
    std::unique_lock lock{mutex};
    for (const auto& [name, value] : request.headers) {
        headers[name].push_back(value);
    }
    const std::string version = "/v2.0";
    // "/v2.0/users" becomes "/users"; a target without the version becomes "?", which no expected
    // line matches.
    const std::string path =
        request.target.starts_with(version) ? request.target.substr(version.size()) : "?";
    const bool isAuth = path.starts_with("/auth/");
    Service& service = isAuth ? auth : rest;
    service.requests.push_back(request.method + " " + path +
                               (request.body.empty() ? "" : " " + request.body));
    // The request is already written down, so its whole line, body included, is searched. The text
    // is cleared so that it holds only once and hold(false) is final.
    if (!isAuth && !holdingFrom.empty() && service.requests.back().find(holdingFrom) != std::string::npos) {
        isHeld = true;
        holdingFrom.clear();
    }

    // Waiting gives up the mutex, so the test can count requests or end the hold meanwhile. The
    // reply is chosen afterwards, so one scripted during the hold still counts.
    released.wait(lock, [&] { return isAuth || !isHeld; });
    if (service.script.empty()) {
        return isAuth ? token("acc", "") : Reply();
    }
    const Reply reply = service.script.front();
    service.script.pop_front();
    return reply;
}

void Peer::script(std::initializer_list<Reply> replies) {
    const std::lock_guard lock{mutex};
    rest.script = replies;
}

void Peer::scriptTokens(std::initializer_list<Reply> replies) {
    const std::lock_guard lock{mutex};
    auth.script = replies;
}

void Peer::hold(bool held) {
    const std::lock_guard lock{mutex};
    isHeld = held;
    released.notify_all();
}

void Peer::holdFrom(std::string text) {
    const std::lock_guard lock{mutex};
    holdingFrom = std::move(text);
}

Strings Peer::takeRequests() {
    const std::lock_guard lock{mutex};
    return std::exchange(rest.requests, {});
}

Strings Peer::takeTokenRequests() {
    const std::lock_guard lock{mutex};
    return std::exchange(auth.requests, {});
}

size_t Peer::requestCount() {
    const std::lock_guard lock{mutex};
    return rest.requests.size();
}

Strings Peer::headerValues(const std::string& name) {
    const std::lock_guard lock{mutex};
    // Names are compared with their exact case, and one that was never sent gives an empty list.
    return headers[name];
}

PeerTest::~PeerTest() {
    // Runs before the peer member is destroyed, so the client is cleaned up while its service
    // still exists.
    RestClient::getInstance()->cleanup();
}

} // namespace vyr
