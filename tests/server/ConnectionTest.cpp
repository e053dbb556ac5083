#include "server/Workers.h"
#include "tests/server/ServerTest.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Serving = ServerTest;

/// Far shorter than the server's patience for any one read, and far longer than any request may take.
constexpr auto kGiveUp = 15s;
/// Longer than any test runs, for the times of the server that a test does not mean to reach.
constexpr auto kNever = 24h;

/// A connection to the port that sends nothing; it does not wait to be accepted.
int connectSilently(int port) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return socket;
}

/// The connections that a server of this process has accepted on the port and still holds.
std::size_t acceptedConnections(int port) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator{"/proc/self/fd"}) {
        const int socket = std::stoi(entry.path().filename().string());
        sockaddr_in local{};
        sockaddr_in peer{};
        socklen_t localSize = sizeof local;
        socklen_t peerSize = sizeof peer;
        if (::getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) == 0 &&
            local.sin_family == AF_INET && ntohs(local.sin_port) == port &&
            ::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0) {
            ++count;
        }
    }
    return count;
}

/// Waits for the condition, and gives up once the time has come.
bool waitUntil(Clock::time_point giveUp, const std::function<bool()>& condition) {
    while (!condition()) {
        if (Clock::now() >= giveUp) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// Whether the server has closed the connection or written to it, waiting for that as long as given.
bool serverActed(int socket, std::chrono::milliseconds wait) {
    pollfd watched{.fd = socket, .events = POLLIN};
    return ::poll(&watched, 1, static_cast<int>(wait.count())) > 0;
}

httplib::Client clientOf(const Server& backend) {
    httplib::Client client{backend.address()};
    client.set_ca_cert_path(backend.caFile());
    client.set_connection_timeout(kGiveUp);
    client.set_read_timeout(kGiveUp);
    return client;
}

TEST_F(Serving, ConnectionsThatSendNothingHoldUpNoOne) {
    // More silent connections than the server had workers, each of which it would wait on for longer than
    // the request below may take.
    constexpr int kSilent = 8;
    constexpr std::chrono::seconds kPatience{8};
    std::vector<int> silent;
    for (int i = 0; i < kSilent; ++i) {
        silent.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(backend->port())),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(::connect(silent.back(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }

    httplib::Client client{backend->address()};
    client.set_ca_cert_path(backend->caFile());
    client.set_connection_timeout(kPatience);
    client.set_read_timeout(kPatience);
    const auto avatar = client.Get("/avatars/avatar_1.png");
    EXPECT_TRUE(avatar && avatar->body == "picture");
    for (const int socket : silent) {
        ::close(socket);
    }
}

TEST_F(Serving, ACrowdOfSilentConnectionsIsHeldToTheThreadsAndSaidSo) {
    // None of them gives way, however long the connecting takes.
    options.patience = {.request = kNever, .crowd = kNever};
    restart();
    const int port = backend->port();
    const auto accepted = [&](std::size_t wanted) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds{10};
        while (acceptedConnections(port) < wanted && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
    };
    testing::internal::CaptureStderr();
    // Each thread waits on one of them, and the listener holds the next until a thread is free. The rest wait
    // with the system.
    const std::size_t held = Workers::kMaxThreads + 1;
    std::vector<int> silent;
    while (silent.size() < held + 6) {
        silent.push_back(connectSilently(port));
        accepted(std::min(silent.size(), held));
    }
    EXPECT_EQ(acceptedConnections(port), held);
    for (const int socket : silent) {
        ::close(socket);
    }

    httplib::Client client{backend->address()};
    client.set_ca_cert_path(backend->caFile());
    const auto avatar = client.Get("/avatars/avatar_1.png");
    EXPECT_TRUE(avatar && avatar->body == "picture");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex(fmt::format("server: all {} threads [^\n]*\n", Workers::kMaxThreads)));
}

TEST_F(Serving, ASenderThatTricklesIsCutOffWhenItsTimeIsUp) {
    // Each sender sends something long before the server's patience for one read runs out, and would go on
    // for far longer than a request may take: one in its handshake, one in the body of its request.
    options.patience = {.request = 200ms, .spell = kNever};
    restart();
    testing::internal::CaptureStderr();
    const Clock::time_point giveUp = Clock::now() + kGiveUp;
    std::atomic<bool> bodyGaveUp = false;
    std::thread bodySender([&] {
        clientOf(*backend).Post(
            "/v2.0/users", 100000,
            [&](std::size_t, std::size_t, httplib::DataSink& sink) {
                bodyGaveUp = Clock::now() >= giveUp;
                std::this_thread::sleep_for(10ms);
                return !bodyGaveUp && sink.write("x", 1);
            },
            "application/json");
    });
    const int handshake = connectSilently(backend->port());
    ASSERT_TRUE(
        waitUntil(giveUp, [&] { return ::send(handshake, "\x16\x03\x01\x40\x00", 5, MSG_NOSIGNAL) == 5; }));
    bool handshakeCutOff = false;
    while (!handshakeCutOff && Clock::now() < giveUp) {
        handshakeCutOff = serverActed(handshake, 10ms) || ::send(handshake, "\x01", 1, MSG_NOSIGNAL) < 0;
    }
    bodySender.join();
    ::close(handshake);
    EXPECT_TRUE(handshakeCutOff);
    EXPECT_FALSE(bodyGaveUp);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("server: [^\n]*slow[^\n]*\n"));
}

TEST_F(Serving, WhileSlowConnectionsHoldEveryThreadTheSlowestGivesWay) {
    // Only the crowd makes one give way, however long the connecting takes.
    options.patience = {.request = kNever, .crowd = 100ms, .spell = kNever};
    restart();
    testing::internal::CaptureStderr();
    const int port = backend->port();
    std::vector<int> slow;
    while (slow.size() < Workers::kMaxThreads) {
        slow.push_back(connectSilently(port));
        ASSERT_TRUE(
            waitUntil(Clock::now() + kGiveUp, [&] { return acceptedConnections(port) == slow.size(); }));
    }

    const auto avatar = clientOf(*backend).Get("/avatars/avatar_1.png");
    EXPECT_TRUE(avatar && avatar->body == "picture");
    EXPECT_EQ(std::ranges::count_if(slow, [](int socket) { return serverActed(socket, 0ms); }), 1);
    for (const int socket : slow) {
        ::close(socket);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("server: all [^\n]*\nserver: [^\n]*slow[^\n]*\n"));
}

TEST_F(Serving, AStopEndsTheConnectionsInHandWhateverTheirClientsDo) {
    // Far more than the system holds for a client, which reads it slower than the server could send it until
    // the stop, and then reads what has come as fast as it can.
    std::ofstream{options.contentFolder / "packages/large.zip"} << std::string(std::size_t{32} << 20, 'x');
    // Only the stop cuts the silent connection off.
    options.patience = {.request = kNever};
    restart();
    const Clock::time_point giveUp = Clock::now() + kGiveUp;
    std::atomic<bool> arriving = false;
    std::atomic<bool> stopped = false;
    httplib::Error download = httplib::Error::Unknown;
    std::thread reader([&] {
        download = clientOf(*backend)
                       .Get("/packages/large.zip",
                            [&](const char*, std::size_t) {
                                arriving = true;
                                if (!stopped) {
                                    std::this_thread::sleep_for(10ms);
                                }
                                return true;
                            })
                       .error();
    });
    const int port = backend->port();
    const int silent = connectSilently(port);
    EXPECT_TRUE(waitUntil(giveUp, [&] { return arriving && acceptedConnections(port) == 2; }));

    backend->stop();
    stopped = true;
    reader.join();
    // Cut short, where a reader that gave up would have cancelled it.
    EXPECT_EQ(download, httplib::Error::Read);
    EXPECT_TRUE(serverActed(silent, 0ms));
    ::close(silent);
}

} // namespace
} // namespace server
