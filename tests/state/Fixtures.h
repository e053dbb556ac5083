#pragma once

#include "backend/records/Package.h"
#include "tests/support/Player.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace test {

using namespace std::chrono_literals;
using namespace testing;

// Names and contents, in the order in which they go into an archive.
using Entries = std::vector<std::pair<std::string, std::string>>;

std::string zipOf(const Entries& entries);

// A plain web server on loopback, whose replies a test dictates.
class FileServer {
public:
    FileServer();
    ~FileServer();

    std::string address(const std::string& path) const;
    // Serves the bytes under the path from now on, and gives their address.
    std::string serve(const std::string& path, const std::string& bytes);
    // Serves an archive, and gives the record that lists it. The id is also its name.
    vyr::Package offer(const std::string& id, const std::string& type, const Entries& entries,
                       const std::string& version = "1.0.0");
    int requestCount(const std::string& path);

private:
    void defineOddReplies();

    std::unique_ptr<httplib::Server> http;
    engine::Guarded<std::map<std::string, std::string>> files;
    engine::Guarded<std::map<std::string, int>> requests;
    int port = 0;
    std::thread listener;
};

// Has the backend client answer with these packages in place of the server's. Call it before the launch.
void listPackages(const std::vector<vyr::Package>& packages);

// Counts a signal's emissions.
class Counter : public sigc::trackable {
public:
    explicit Counter(sigc::signal<void()>& signal) { signal.connect(sigc::mem_fun(*this, &Counter::add)); }
    int count = 0;

private:
    void add() { ++count; }
};

// The parameters of each analytics event of that name, oldest first, with its custom data among them.
std::vector<std::map<std::string, std::string>> eventsSent(Driver& game, const std::string& name);

// Plays a level as its screen would, without a field.
void winLevel(std::uint16_t mapId, std::uint16_t level, std::uint16_t coins = 0, std::uint16_t gifts = 0);
void loseLevel(std::uint16_t mapId, std::uint16_t level);

} // namespace test
