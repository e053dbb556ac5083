/*
 * Tests the service as a whole: batches, settings, downloads, refusals, ports, repeated writes and
 * the program itself. Results are checked in the replies and in the books, which the tests also
 * read and change directly. For the port, two helpers look at and open sockets so that a second
 * thread can slip in between the server's claim and its listening. Where a write comes twice, a
 * request id ties the second sending to the kept reply. The last test runs the program as a
 * process of its own, with a fresh data folder and the fixture's content.
 */
#include "server/Text.h"
#include "tests/server/ServerTest.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

namespace server {
namespace {

namespace fs = std::filesystem;
using Serving = ServerTest;

// The items of a batch carry the version in their paths, which call() adds only to the batch
// itself, and the body is an empty object even for GET and HEAD.
Json batchItem(int id, const std::string& path, const char* method = "GET") {
    return {{"requestId", id}, {"url", "/v2.0" + path}, {"method", method}, {"body", Json::object()}};
}

TEST_F(Serving, ABatchAnswersEachItemByItself) {
    const Player player = newPlayer();
    const Player other = newPlayer("device2");
    const Answer answer =
        call(player, "POST", "/batch",
             {batchItem(1, player.path()), batchItem(8, player.path("/maps/0/levels"), "HEAD"),
              batchItem(128, other.path("/gifts")), batchItem(256, "/updates?lastUpdateId=1")});
    const Json items = answer.json();
    EXPECT_EQ(answer.header("country_code"), "GB");
    EXPECT_EQ(items.at(0)["body"]["properties"]["ingameCoins"], "5000");
    // A player without any level has this etag, and the headers of an item come as lists, not as
    // plain texts.
    EXPECT_EQ(items.at(1)["headers"]["etag"], Json::array({md5("0_0_0")}));
    // The other player's gifts are refused for this item alone; the one after it still gets its
    // 200.
    EXPECT_EQ(items.at(2)["code"], 403);
    EXPECT_EQ(items.at(3)["requestId"], 256);
    EXPECT_EQ(items.at(3)["code"], 200);

    // Signed in but without a user record, which newPlayer() would have written. Even a HEAD item
    // then carries an error body.
    const Player stranger = signIn("device3");
    const Json missing =
        call(stranger, "POST", "/batch", Json::array({batchItem(8, stranger.path("/maps/0/levels"), "HEAD")}))
            .json();
    EXPECT_EQ(missing.at(0)["code"], 404);
    EXPECT_EQ(missing.at(0)["body"]["properties"]["code"], "not_found.user");
}

TEST_F(Serving, TheChestWindowFollowsTheDateAndOverridesWin) {
    const Player player = newPlayer();
    const auto chests = [&] { return get(player, "/settings").properties("settings")["chests_challenge"]; };
    // The last second before a week has passed still belongs to the old window; one second later
    // the window starts at now itself.
    now = kMonday + 7 * kDay - 1;
    EXPECT_EQ(chests(), fmt::format("{}:168", kMonday));
    now += 1;
    EXPECT_EQ(chests(), fmt::format("{}:168", now.load()));

    books().overrideSettings({{"chests_challenge", ""}, {"country_code", "US"}});
    EXPECT_EQ(chests(), "");
    EXPECT_EQ(get(player, "/settings").properties("settings")["daily_challenge"], "1");
    EXPECT_EQ(get(player, "").header("country_code"), "US");
}

TEST_F(Serving, PackagesAndAvatarsCanBeDownloaded) {
    const Player player = newPlayer();
    // The number in the query does not hold anything back: both packages come even for 99.
    EXPECT_EQ(call(player, "GET", "/updates?lastUpdateId=99").items("update").size(), 2u);
    books().withholdPackages({"bonuslocation"});
    EXPECT_EQ(call(player, "GET", "/updates?lastUpdateId=1").items("update"),
              Json::array({{{"checksum", "a1"},
                            {"name", "moths"},
                            {"package_key", "k1"},
                            {"package_type", "butterfly"},
                            {"app_version", "1.0.0"},
                            {"url", backend->address() + "/packages/a1.zip"}}}));
    // The length is given because the literal holds a zero byte: 7 + 1 + 5 = 13.
    EXPECT_EQ(exchange("GET", "/packages/a1.zip").text, std::string("archive\0bytes", 13));
    EXPECT_EQ(exchange("GET", "/avatars/avatar_1.png").text, "picture");
}

TEST_F(Serving, RefusalsHaveABodyAndChangeNothing) {
    const Player ann = newPlayer("ann");
    const Player bob = newPlayer("bob");
    const std::string asAnn = "Bearer " + ann.accessToken;
    const std::string annPath = "/v2.0" + ann.path();
    const std::string patch = R"({"ingameCoins": "1"})";
    const std::string provider = R"({"provider": "anonymous"})";
    const auto giftFrom = [&](const std::string& sender) {
        return Json{{"fromUserId", sender}, {"toUserId", ann.id}, {"type", "coins"}, {"value", "9"}};
    };
    struct Case {
        int status;
        std::string method;
        std::string path;
        std::string authorization;
        std::string body;
    };
    // The tokens are not interchangeable: an access token cannot refresh, and a refresh token
    // cannot write. The nested brackets come to 200000 bytes and are refused with 400 as bad
    // content, whereas the body of over 300000 bytes is refused with 413. The paths near the end
    // reach the server as written because exchange() does not encode them.
    const std::vector<Case> cases{
        {401, "POST", "/v2.0/auth/token", credential("eve", "another salt"), provider},
        {401, "POST", "/v2.0/auth/token", "Basic ====", provider},
        {400, "POST", "/v2.0/auth/token", credential("eve", options.salt), R"({"provider": "none"})"},
        {401, "POST", "/v2.0/auth/refresh_token", asAnn, ""},
        {401, "PATCH", annPath, "Bearer " + ann.refreshToken, patch},
        {401, "PATCH", annPath, "", patch},
        {403, "PATCH", "/v2.0" + bob.path(), asAnn, patch},
        {403, "GET", "/v2.0" + bob.path(), asAnn, ""},
        {403, "POST", "/v2.0/users", asAnn, Json{{"uid", bob.id}}.dump()},
        {403, "DELETE", "/v2.0/users", asAnn, Json{{"uid", Json::array({bob.id})}, {"delay", 0}}.dump()},
        {403, "POST", "/v2.0/gifts", asAnn, Json{giftFrom(ann.id), giftFrom(bob.id)}.dump()},
        {400, "PATCH", annPath, asAnn, R"({"ingameCoins": "1")"},
        {400, "PATCH", annPath, asAnn, R"({"ingameCoins": {}})"},
        {400, "PATCH", annPath, asAnn, std::string(100000, '[') + std::string(100000, ']')},
        {413, "PATCH", annPath, asAnn, Json{{"ingameCoins", std::string(300000, '1')}}.dump()},
        {400, "PUT", annPath + "/maps/0/levels/1/win", asAnn,
         R"({"score": "5", "earned": "1", "coins": "x"})"},
        {400, "PUT", annPath + "/maps/0/levels/70000/win", asAnn, R"({"score": "5", "earned": "1"})"},
        {400, "POST", "/v2.0/batch", asAnn, Json::array({batchItem(1, "/batch", "POST")}).dump()},
        {400, "POST", "/v2.0/nowhere", asAnn, "{}"},
        {403, "GET", "/packages/../catalogue.json", "", ""},
        {403, "GET", "/avatars/..%2f..%2fdata%2fkey.pem", "", ""},
        {403, "GET", "/packages/" + (options.dataFolder / "key.pem").string(), "", ""},
        {404, "GET", "/packages/..", "", ""},
    };
    const Fields annBefore = books().fields(ann.id);
    const Fields bobBefore = books().fields(bob.id);
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.method + " " + refused.path + " " + refused.body.substr(0, 80));
        const Answer answer =
            exchange(refused.method, refused.path, {{"Authorization", refused.authorization}}, refused.body);
        EXPECT_EQ(answer.status, refused.status);
        EXPECT_THAT(answer.text, testing::HasSubstr(R"("class":"error")"));
    }
    EXPECT_EQ(books().fields(ann.id), annBefore);
    EXPECT_EQ(books().fields(bob.id), bobBefore);
    EXPECT_THAT(books().scores(ann.id, 0), testing::IsEmpty());
    // The refused list held a gift from Ann herself before the one in Bob's name, and neither may
    // arrive.
    EXPECT_THAT(books().inbox(ann.id), testing::IsEmpty());
    EXPECT_FALSE(books().findAccount({"anonymous", "eve"}));
}

TEST_F(Serving, AddressAndCertificateOutlastStopsAndRestarts) {
    const Player player = newPlayer();
    const std::string address = backend->address();
    const auto certificate = readFile(backend->caFile());
    using std::filesystem::perms;
    EXPECT_EQ(status(options.dataFolder / "key.pem").permissions(), perms::owner_read | perms::owner_write);

    // stop() ends the service but keeps the object, so start() can serve again and the player's
    // token still works. restart() goes further: the new server has to find address and
    // certificate in the folder.
    backend->stop();
    EXPECT_EQ(get(player, "").status, 0);
    backend->start();
    EXPECT_EQ(get(player, "").status, 200);
    restart();
    EXPECT_EQ(backend->address(), address);
    EXPECT_EQ(readFile(backend->caFile()), certificate);

    // A port that is in use is an error when it was asked for, and is passed over when only remembered.
    EXPECT_NE(Server{options}.port(), backend->port());
    options.port = backend->port();
    EXPECT_THROW(Server{options}, std::runtime_error);
}

/// The socket of this process that is bound to the loopback port and does not listen, or -1.
int claimWithoutListener(int port) {
    std::error_code error;
    // Descriptors may come and go in other threads during the walk; with the error code a failed
    // step ends it instead of throwing.
    for (fs::directory_iterator entry{"/proc/self/fd", error}, end; !error && entry != end;
         entry.increment(error)) {
        const int descriptor = std::atoi(entry->path().filename().c_str());
        sockaddr_in address{};
        socklen_t size = sizeof address;
        int listening = 0;
        socklen_t flagSize = sizeof listening;
        // Descriptors that are no sockets fail at getsockname() and are passed over. SO_ACCEPTCONN
        // is 0 for a socket that is bound but not listening.
        if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == port &&
            ::getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagSize) == 0 &&
            listening == 0) {
            return descriptor;
        }
    }
    return -1;
}

/// Listens on the loopback port beside any claim on it, as a server of another data folder would; -1 when
/// another listens there already.
int listenBeside(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Linux lets two sockets bind the same port if both set this and neither listens yet. So the
    // bind can succeed beside a claim, and fails once another listens.
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket, 1) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

/// Two servers whose folders remember the same port start at once: the one that comes second to listen
/// there, after it had claimed the port, takes another as it would on a first start.
TEST_F(Serving, AServerWhoseRememberedPortIsTakenBeforeItListensTakesAnother) {
    Options second = options;
    second.dataFolder = folder / "second";
    // This server lives for one statement: it leaves its port in the second folder and frees it at
    // once.
    const int remembered = Server{second}.port();
    ASSERT_NE(remembered, backend->port());
    bool raced = false;
    // The gap between claim and listening is short, so one try may miss it. The server then takes
    // the remembered port and gives it up at the end of the round.
    for (int attempt = 0; attempt < 100 && !raced; ++attempt) {
        std::atomic<bool> over = false;
        int rival = -1;
        std::thread other{[&] {
            while (!over) {
                // The claim has to be seen first, since a rival that listened earlier would be met
                // at the claim and not after it. A failed listenBeside() leaves -1 in rival and
                // the loop goes on.
                if (claimWithoutListener(remembered) >= 0 && (rival = listenBeside(remembered)) >= 0) {
                    return;
                }
            }
        }};
        std::optional<Server> late;
        try {
            late.emplace(second);
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << error.what();
        }
        // Ends the other thread when it never got in. Only after join() may rival be read here, as
        // that thread writes it.
        over = true;
        other.join();
        raced = rival >= 0;
        if (late && raced) {
            EXPECT_NE(late->port(), remembered);
            late->stop();
        }
        ::close(rival);
    }
    EXPECT_TRUE(raced) << "the other never came between the claim and the listening";
}

TEST_F(Serving, AWriteThatComesAgainUnderItsIdIsAnsweredAsBeforeAndCarriedOutOnce) {
    const Player ann = newPlayer("ann");
    const Player bob = newPlayer("bob");
    const auto send = [&](const Player& player, const char* method, const std::string& rest, const Json& body,
                          const std::string& id) {
        httplib::Headers headers{{"Authorization", "Bearer " + player.accessToken}};
        if (!id.empty()) {
            headers.emplace("Request-Id", id);
        }
        return exchange(method, "/v2.0" + player.path(rest), headers, body.dump());
    };
    // With relativeUpdate the numbers are added to the purse, not put in its place: 5000 + 100 and
    // 5 + 1.
    const Json bonus{{"ingameCoins", "100"}, {"ingameMoney", "1"}, {"relativeUpdate", "1"}};
    call(bob, "POST", "/gifts",
         Json::array({{{"fromUserId", bob.id}, {"toUserId", ann.id}, {"type", "coins"}, {"value", "50"}}}));
    const Json gift = get(ann, "/gifts").items("gift").at(0).at("id");

    struct Case {
        const char* method;
        const char* rest;
        Json body;
        // What Ann holds after this write and the ones before it: 5100 coins after the first, 5150
        // with the gift of 50.
        std::pair<std::int64_t, std::int64_t> purse;
    };
    // An order says when it comes again, which the shop's tests show.
    const std::vector<Case> writes{
        {"PATCH", "", bonus, {5100, 6}},
        {"POST", "/gifts/accept", Json::array({gift}), {5150, 6}},
    };
    std::vector<Answer> answers;
    for (const Case& write : writes) {
        SCOPED_TRACE(write.rest);
        const std::string id = std::to_string(1000 + answers.size());
        answers.push_back(send(ann, write.method, write.rest, write.body, id));
        EXPECT_EQ(answers.back().status, 200);
        const Answer again = send(ann, write.method, write.rest, write.body, id);
        EXPECT_EQ(again.text, answers.back().text);
        EXPECT_EQ(again.header("country_code"), answers.back().header("country_code"));
        EXPECT_EQ(purse(ann), write.purse);
    }
    // However much has changed since.
    restart();
    // The new server has only the folder to go by, so the replies must have been kept there to
    // come back unchanged.
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(send(ann, writes[i].method, writes[i].rest, writes[i].body, std::to_string(1000 + i)).text,
                  answers[i].text);
    }
    EXPECT_THAT(purse(ann), testing::Pair(5150, 6));

    // The ids are the client's, so another player's may be the same. Without one, nothing is remembered.
    send(bob, "PATCH", "", bonus, "1000");
    EXPECT_THAT(purse(bob), testing::Pair(5100, 6));
    send(ann, "PATCH", "", bonus, "");
    send(ann, "PATCH", "", bonus, "");
    // Both sendings count: 5150 + 2 * 100 and 6 + 2 * 1.
    EXPECT_THAT(purse(ann), testing::Pair(5350, 8));
}

TEST_F(Serving, KeptRepliesAreHeldToABoundInBytesAsWellAsInNumber) {
    const Player ann = newPlayer("ann");
    int nextId = 0;
    const auto keep = [&](std::size_t bytes) {
        books().keepReply(ann.id, std::to_string(nextId++), {200, "{}", std::string(bytes, 'x')});
    };
    const auto keptIds = [&] {
        std::vector<int> ids;
        for (int id = 0; id < nextId; ++id) {
            if (books().keptReply(ann.id, std::to_string(id))) {
                ids.push_back(id);
            }
        }
        return ids;
    };
    // The oldest go first, so that the newest that fit are kept.
    for (int i = 0; i < 8; ++i) {
        // Eight replies of a quarter each: four would reach the bound with their x's alone, so ids
        // 5, 6 and 7 remain.
        keep(Books::kRepliesKeptBytes / 4);
    }
    EXPECT_THAT(keptIds(), testing::ElementsAre(5, 6, 7));
    // The newest is kept whatever its size, until another comes.
    keep(Books::kRepliesKeptBytes * 2);
    EXPECT_THAT(keptIds(), testing::ElementsAre(8));
    keep(10);
    EXPECT_THAT(keptIds(), testing::ElementsAre(9));
    // With id 9 still there, these make one more than may be kept, so 9 goes and 10 is the oldest.
    for (int i = 0; i < Books::kRepliesKept; ++i) {
        keep(10);
    }
    EXPECT_EQ(keptIds().size(), Books::kRepliesKept);
    EXPECT_EQ(keptIds().front(), 10);
}

TEST_F(Serving, TheProgramPrintsItsAddressAndEndsOnASignal) {
    // The shell prints its own process id and exec then puts the program in its place under the
    // same id, so the signal sent later reaches the server itself.
    const std::string command =
        fmt::format("echo $$; exec '{}' --data-dir '{}' --content-dir '{}'", SERVER_PROGRAM,
                    (folder / "alone").string(), options.contentFolder.string());
    FILE* output = popen(command.c_str(), "r");
    int process = 0;
    int port = 0;
    // Blocks until the address has been printed, so the port is known before the request.
    ASSERT_EQ(std::fscanf(output, "%d https://127.0.0.1:%d", &process, &port), 2);

    httplib::SSLClient client{"127.0.0.1", port};
    client.set_ca_cert_path(folder / "alone/certificate.pem");
    const auto avatar = client.Get("/avatars/avatar_1.png");
    EXPECT_TRUE(avatar && avatar->body == "picture");
    kill(process, SIGTERM);
    // pclose() waits for the process; 0 means that it ended by itself with status 0, since death
    // by the signal would give another value.
    EXPECT_EQ(pclose(output), 0);
}

} // namespace
} // namespace server
