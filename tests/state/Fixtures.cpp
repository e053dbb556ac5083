/*
 * Supplies the state tests with a local web server, packages for the game to find, and shortcuts
 * for playing levels. An offered package is zipped, served under its id and described by a record,
 * which listPackages then puts into the backend client's answer. The server replies on threads of
 * its own while the test adds files or reads counts, so both maps are reached only through their
 * locks.
 */
#include "tests/state/Fixtures.h"

#include "backend/BackendDelegate.h"
#include "desktop/shell/AnalyticsService.h"
#include "state/GState.h"
#include "state/content/DownloadManager.h"
#include "tests/support/TempFolder.h"

#include <httplib.h>
#include <minizip/zip.h>

namespace test {

std::string zipOf(const Entries& entries) {
    const TempFolder folder;
    const auto file = folder / "archive.zip";
    const zipFile archive = zipOpen(file.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        // Stored as they are, so that a test can find and damage them.
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(archive, bytes.data(), bytes.size());
        zipCloseFileInZip(archive);
    }
    // Closing writes the archive's directory, so the file must not be read before this.
    zipClose(archive, nullptr);
    return readFile(file);
}

FileServer::FileServer() : http(std::make_unique<httplib::Server>()) {
    // Handlers are tried in the order of registration, so these must come before the pattern
    // below, which matches every path. Requests they answer are not counted.
    defineOddReplies();
    http->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // Counted before the lookup, so requests for absent files count too. The path excludes the
        // query.
        ++(*requests.lock())[request.path];
        const auto served = files.lock();
        const auto file = served->find(request.path);
        response.status = file == served->end() ? 404 : 200;
        response.set_content(file == served->end() ? "<h1>Not found</h1>" : file->second, "image/png");
    });
    // Binding happens before the thread starts, so the port is known as soon as the constructor
    // returns.
    port = http->bind_to_any_port("127.0.0.1");
    listener = std::thread{[this] { http->listen_after_bind(); }};
    // Waits until the server runs, since a stop that came earlier could go unnoticed and leave the
    // destructor waiting in join.
    while (!http->is_running()) {
        std::this_thread::yield();
    }
}

FileServer::~FileServer() {
    // Stopping makes the listening call return, and only then can the thread be joined. Destroying
    // it unjoined would terminate the program.
    http->stop();
    listener.join();
}

void FileServer::defineOddReplies() {
    http->Get("/redirect", [](const httplib::Request& request, httplib::Response& response) {
        response.set_redirect(request.get_param_value("to"));
    });
    http->Get("/unannounced", [](const httplib::Request&, httplib::Response& response) {
        // Chunked, so the reply carries no length; the client gets "onetwo" in two pieces.
        response.set_chunked_content_provider("image/png", [](std::size_t, httplib::DataSink& sink) {
            sink.write("one", 3);
            sink.write("two", 3);
            sink.done();
            return true;
        });
    });
    http->Get("/huge", [](const httplib::Request&, httplib::Response& response) {
        const auto sendZeros = [](std::size_t, std::size_t left, httplib::DataSink& sink) {
            // At most 65,536 bytes at a time, so the large body does not exist in memory as a
            // whole.
            const std::string zeros(std::min<std::size_t>(left, 1 << 16), '\0');
            return sink.write(zeros.data(), zeros.size());
        };
        // Announces one byte more than a download may have.
        response.set_content_provider(DownloadManager::kMaxBytes + 1, "image/png", sendZeros);
    });
}

std::string FileServer::address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::string FileServer::serve(const std::string& path, const std::string& bytes) {
    (*files.lock())[path] = bytes;
    return address(path);
}

vyr::Package FileServer::offer(const std::string& id, const std::string& type, const Entries& entries,
                               const std::string& version) {
    return {.id = id,
            .name = id,
            .key = "key",
            .type = type,
            .ver = version,
            .url = serve("/" + id, zipOf(entries))};
}

int FileServer::requestCount(const std::string& path) {
    // A path that was not requested gets an entry here and counts as 0.
    return (*requests.lock())[path];
}

void listPackages(const std::vector<vyr::Package>& packages) {
    // Holds its own copy of the packages, because the signals fire long after the caller's list
    // may be gone.
    const auto answer = [packages] {
        vyr::BackendDelegate::getPackages.connect(
            [packages](std::vector<vyr::Package>& list) { list = packages; });
    };
    answer();
    // Once more after a backend client has connected, to have the last word.
    vyr::BackendDelegate::nsVyrStarted.connect(answer);
}

std::vector<std::map<std::string, std::string>> eventsSent(Driver& game, const std::string& name) {
    std::vector<std::map<std::string, std::string>> events;
    for (const engine::JavaCall& call : game.javaCalls("sendEvent")) {
        if (std::get<std::string>(call.arguments.at(0)) == name) {
            auto& event = events.emplace_back(
                desktop::AnalyticsService::parametersOf(std::get<engine::JavaBytes>(call.arguments.at(1))));
            // Merging keeps entries that are already there, so a custom value does not replace a
            // parameter of the same name. An event without data makes at throw.
            event.merge(nlohmann::json::parse(event.at("data")).get<std::map<std::string, std::string>>());
        }
    }
    return events;
}

void winLevel(std::uint16_t mapId, std::uint16_t level, std::uint16_t coins, std::uint16_t gifts) {
    GState* state = GState::getInstance();
    state->startLevel(mapId, level);
    // Fetched after the start and filled in before the win, so that the win finds these results.
    // Keys and score are fixed, as the tests vary only coins and gifts.
    PlayData* result = state->getPlayData();
    result->keys = 2;
    result->score = 9000;
    result->coins = coins;
    result->gifts = gifts;
    state->winLevel(mapId, level);
    state->setInGame(false);
}

void loseLevel(std::uint16_t mapId, std::uint16_t level) {
    GState* state = GState::getInstance();
    state->startLevel(mapId, level);
    state->loseLevel(mapId, level);
    state->setInGame(false);
}

} // namespace test
