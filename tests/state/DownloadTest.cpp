/*
 * Checks downloads against local servers, and the picture cache that is built on them. Most tests
 * go through fetch, which starts a transfer and runs the game until the completion callback comes.
 * Picture tests that concern a later launch split into phases, and the data folder carries the
 * cached files from one to the next. They rely on downloads finishing in the order of request: a
 * fetch of an absent path ends only after the transfers queued before it, so request counts are
 * final by then.
 */
#include "com/analytics/AnalyticsSdk.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "state/content/DownloadManager.h"
#include "state/content/PictureManager.h"
#include "tests/state/Fixtures.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "utils/FileHelper.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace test {
namespace {

struct Outcome {
    // Nothing after a failure.
    std::optional<std::string> data;
    // Loaded byte counts in the order reported; empty if the progress callback did not run.
    std::vector<std::uint64_t> progress;
};

// Both callbacks write to locals by reference, so this must not return before the completion
// callback has run. It keeps the game running meanwhile.
Outcome fetch(Driver& game, const std::string& url) {
    Outcome outcome;
    bool done = false;
    const auto onComplete = [&](const std::string& data, bool success) {
        EXPECT_TRUE(success || data.empty());
        outcome.data = success ? std::optional{data} : std::nullopt;
        done = true;
    };
    const auto onProgress = [&](const DownloadProgress& figures) {
        outcome.progress.push_back(figures.loaded);
    };
    // The last argument asks for failures to be reported to analytics, which is not wanted here.
    DownloadManager::getInstance()->download(url, onComplete, onProgress, false);
    game.waitUntil([&] { return done; });
    return outcome;
}

TEST(Downloads, BringTheWholeBodyWithProgressWhenItsLengthIsKnown) {
    Driver game{{.boot = Boot::Headless}};
    FileServer files;
    const std::string body(300'000, 'x');
    // The address leads through a redirect, so the body arrives only if the redirect is followed.
    const Outcome large = fetch(game, files.address("/redirect?to=" + files.serve("/large", body)));
    // Compared outside the matcher, so that a mismatch does not print 300,000 characters.
    EXPECT_TRUE(large.data == body);
    ASSERT_THAT(large.progress, Not(IsEmpty()));
    EXPECT_EQ(large.progress.back(), body.size());

    // This reply comes in chunks without a length, so there is no total to measure progress
    // against.
    const Outcome unannounced = fetch(game, files.address("/unannounced"));
    EXPECT_EQ(unannounced.data, "onetwo");
    EXPECT_THAT(unannounced.progress, IsEmpty());

    EXPECT_TRUE(fetch(game, game.backend().address() + "/avatars/avatar_1.png").data);
}

TEST(Downloads, FailForAnythingButAWebReplyOfASaneSize) {
    Driver game{{.boot = Boot::Headless}};
    FileServer files;
    writeFile(dataFolder() / "secret", "private");
    const std::string localFile = "file://" + (dataFolder() / "secret").string();
    const std::string withoutScheme = files.serve("/file", "bytes").substr(std::strlen("http://"));
    // In turn: status 404, status 200 without a body, an announced length one byte over the limit,
    // a local file named directly, the same file reached by a redirect, and an address that lacks
    // its scheme.
    for (const std::string& url :
         {files.address("/absent"), files.serve("/empty", ""), files.address("/huge"), localFile,
          files.address("/redirect?to=" + localFile), withoutScheme}) {
        EXPECT_FALSE(fetch(game, url).data) << url;
    }
}

TEST(Downloads, KeepSecretsOutOfTheLog) {
    Driver game{{.boot = Boot::Headless}};
    FileServer files;
    std::string url = files.serve("/file", "bytes") + "?token=hush";
    url.insert(std::strlen("http://"), "me:hush@");
    internal::CaptureStdout();
    EXPECT_EQ(fetch(game, url).data, "bytes");
    EXPECT_THAT(internal::GetCapturedStdout(),
                AllOf(HasSubstr(files.address("/file")), Not(HasSubstr("hush"))));
}

// Takes connections, and never says a word: the system queues them without the server's help.
class SilentServer {
public:
    SilentServer() : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Port 0 lets the system pick a free port, which is why getsockname has to read it back
        // after bind.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof(address);
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The order matters: the port is known only after bind, and clients can connect only after
        // listen. The backlog of 8 leaves room for the four connections of the test below.
        if (socket < 0 || bind(socket, generic, length) != 0 || listen(socket, 8) != 0 ||
            getsockname(socket, generic, &length) != 0) {
            throw std::runtime_error("no silent server");
        }
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(socket); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string address() const { return fmt::format("http://127.0.0.1:{}/file", port); }

private:
    int socket;
    int port = 0;
};

TEST(Downloads, TheEndOfTheGameDoesNotWaitForThem) {
    using namespace std::chrono_literals;
    const SilentServer server;
    const auto start = std::chrono::steady_clock::now();
    Process game{[&server] {
        Driver game{{.boot = Boot::Headless}};
        for (int i = 0; i < 4; ++i) {
            DownloadManager::getInstance()->download(server.address(), {}, {}, false);
        }
        // Here game is the Driver, which shadows the Process outside. One second lets a transfer
        // begin before the Driver is destroyed.
        game.wait(1);
        return EXIT_SUCCESS;
    }};
    EXPECT_EQ(game.wait(), EXIT_SUCCESS);
    // Waiting would take five seconds for each, which is when a silent transfer is given up.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

// Keeps the parameters of the events logged with them. The test gives the object away on
// installing it, so the list is static to stay within reach.
class NotingSdk : public AnalyticsSdk {
public:
    App* getApp() override { return &app; }
    App* createApp(JNIEnv*, jobject) override { return &app; }
    void initialize(App&) override {}
    void logEvent(const std::string&) override {}
    void logEvent(const std::string&, const std::vector<Parameter>& parameters) override {
        events.push_back(parameters);
    }

    App app;
    static inline std::vector<std::vector<Parameter>> events;
};

TEST(Downloads, AFailureIsReportedOnRequestAndOnlyWhileOnline) {
    Driver game{{.boot = Boot::Headless}};
    AnalyticsSdk::install(std::make_unique<NotingSdk>());
    FileServer files;
    // The same failure happens twice, first offline and then online, and only the second may leave
    // an event.
    for (const bool online : {false, true}) {
        game.setOnline(online);
        DownloadManager::getInstance()->download(files.address("/absent?token=hush"), {}, {}, true);
        // The download above has no callback to wait for, so this one marks its end. It fails as
        // well, but asks for no report and must add no event.
        fetch(game, files.address("/unreported"));
    }
    // A single event is expected, and its address has lost the query with the token.
    EXPECT_THAT(NotingSdk::events, ElementsAre(ElementsAre(FieldsAre("code", "404"),
                                                           FieldsAre("url", files.address("/absent")))));
}

// Widths tell pictures apart in these tests: whichever width comes back shows which file was used.
std::string pngOfWidth(int width) {
    const TempFolder folder;
    savePng(engine::Image{width, 4, {1, 2, 3, 255}}, folder / "picture.png");
    return readFile(folder / "picture.png");
}

// Asking for a picture also starts its download when one is due, so some tests call this for that
// effect and ignore the width.
int widthOfPicture(const std::string& userId, const std::string& url) {
    return PictureManager::getInstance()->getPicture(userId, url)->getTexture()->getPixelWidth();
}

// Notes each user whose picture has arrived for the first time, in order.
struct Arrivals {
    Arrivals() {
        PictureManager::nsUpdate.connect([this](const std::string& userId) { users.push_back(userId); });
    }

    std::vector<std::string> users;
};

TEST(Pictures, AreCachedAndRenewedForTheNextStartWhenTwoWeeksOld) {
    const auto cached = dataFolder() / "pictures/ann.jpg";
    phase([] {
        Driver game{{.boot = Boot::Engine}};
        FileServer files;
        Arrivals arrived;
        const std::string url = files.serve("/ann", pngOfWidth(6));
        // Neither picture has arrived yet, so both widths are the one shown in the meantime. The
        // id that climbs out of the folder must cause no arrival and no request of its own, as the
        // checks below confirm.
        EXPECT_EQ(widthOfPicture("../ann", url), widthOfPicture("ann", url));
        game.waitUntil([&] { return !arrived.users.empty(); });
        EXPECT_THAT(arrived.users, ElementsAre("ann"));
        // Without an address nothing can be downloaded, so the width must come from what is
        // already stored.
        EXPECT_EQ(widthOfPicture("ann", ""), 6);
        EXPECT_EQ(files.requestCount("/ann"), 1);
    });
    // Starts the game when the cached file has the given age, and counts the requests for a new
    // picture. The server offers one 8 wide, yet the visit itself still shows the old 6: a renewal
    // appears at the next start.
    const auto visitAfter = [&](std::chrono::days age, int expectedRequests) {
        phase([&] {
            Driver game{{.boot = Boot::Engine}};
            game.setDate(FileHelper::getFileCreated(cached) + std::chrono::seconds{age}.count());
            FileServer files;
            EXPECT_EQ(widthOfPicture("ann", files.serve("/ann", pngOfWidth(8))), 6);
            // Ends after any renewal queued before it, so the count below is final.
            fetch(game, files.address("/last-in-the-queue"));
            EXPECT_EQ(files.requestCount("/ann"), expectedRequests);
        });
    };
    // The limit of 14 days lies between the two visits: 13 days cause no request, 15 days cause
    // one.
    visitAfter(std::chrono::days{13}, 0);
    visitAfter(std::chrono::days{15}, 1);
    phase([] {
        Driver game{{.boot = Boot::Engine}};
        EXPECT_EQ(widthOfPicture("ann", ""), 8);
    });
}

// An id may begin with the mark of a renewed picture without taking anyone else's picture, or losing its own.
TEST(Pictures, AnIdThatBeginsWithTheRenewalMarkKeepsItsOwn) {
    phase([] {
        Driver game{{.boot = Boot::Engine}};
        Arrivals arrived;
        FileServer files;
        // The id with the mark goes first, so its file is there before the plain one is stored and
        // later renewed.
        for (const auto& [userId, width] : {std::pair{"_ann", 7}, {"ann", 6}}) {
            widthOfPicture(userId, files.serve(fmt::format("/{}", userId), pngOfWidth(width)));
        }
        game.waitUntil([&] { return arrived.users.size() == 2; });
    });
    const auto cached = dataFolder() / "pictures/ann.jpg";
    phase([&] {
        Driver game{{.boot = Boot::Engine}};
        game.setDate(FileHelper::getFileCreated(cached) +
                     std::chrono::seconds{std::chrono::days{15}}.count());
        FileServer files;
        // At 15 days this queues the renewal, which is stored beside the old picture until the
        // next start.
        EXPECT_EQ(widthOfPicture("ann", files.serve("/ann", pngOfWidth(8))), 6);
        fetch(game, files.address("/last-in-the-queue"));
        EXPECT_EQ(widthOfPicture("_ann", ""), 7);
    });
    // This start puts the renewed picture in place. Had the renewal shared a file with the other
    // id, that one would have lost its 7 here.
    phase([] {
        Driver game{{.boot = Boot::Engine}};
        EXPECT_EQ(widthOfPicture("ann", ""), 8);
        EXPECT_EQ(widthOfPicture("_ann", ""), 7);
    });
    EXPECT_TRUE(std::filesystem::exists(cached));
}

TEST(Pictures, AFailedDownloadIsRepeatedAfterFiveMinutes) {
    Driver game{{.boot = Boot::Engine}};
    FileServer files;
    // The pauses add up: the first request comes at 0 seconds, 200 is too early for another, and
    // 301 is just past the 300 of five minutes.
    for (const auto& [pause, requests] : {std::pair{0s, 1}, {200s, 1}, {101s, 2}}) {
        game.skipTime(pause);
        widthOfPicture("ann", files.address("/ann"));
        fetch(game, files.address("/last-in-the-queue"));
        EXPECT_EQ(files.requestCount("/ann"), requests);
    }
}

} // namespace
} // namespace test
