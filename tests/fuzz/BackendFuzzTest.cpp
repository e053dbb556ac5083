#include "backend/BackendDelegate.h"
#include "engine/platform/Deployment.h"
#include "map/MainMap.h"
#include "server/Books.h"
#include "server/Certificate.h"
#include "state/GState.h"
#include "state/MapIds.h"
#include "state/player/InboxManager.h"
#include "tests/fuzz/Mutator.h"
#include "tests/support/Player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

// Damaged replies from the backend, carried to the game by the stand-in service and by the game's own client.
namespace test {
namespace {

// Damaged values in well-formed replies: the backend's books hold them, and each start of the game reads them
// and shows the map. Each instance begins at a seed of its own.
class FuzzedBooks : public testing::TestWithParam<unsigned> {};

TEST_P(FuzzedBooks, ReachEveryStartOfTheGame) {
    constexpr int kValuesPerStart = 50;
    phase([] {
        Driver game{returning({.lastLevel = 30, .signedIn = true}, {})};
        game.wait(3);
        remember("account", currentAccount());
    });
    const std::string account = recall("account").value_or("");
    ASSERT_FALSE(account.empty());
    int values = 0;
    for (int start = 0; values < inputCount(); ++start) {
        phase([&] {
            Mutator mutator{GTEST_FLAG_GET(random_seed) + GetParam() + static_cast<unsigned>(start)};
            server::Books books{dataFolder() / "server/books.sqlite"};
            server::Fields fields = books.fields(account);
            Texts seeds;
            for (const auto& [key, value] : fields) {
                seeds.push_back(value);
            }
            seeds.insert(seeds.end(), {"12", "500", "-1", "life", "1773230400"});
            // What the books hand out must be text that JSON can carry.
            const auto text = [&](const Texts& from) {
                std::string value = mutator.mutate(from);
                std::erase_if(value, [](char letter) {
                    return static_cast<unsigned char>(letter) >= 0x80 || letter == 0;
                });
                return value;
            };
            fields.erase(server::field::kAccount);
            // Numbers within what the service itself accepts from a client.
            const auto number = [&](std::uint64_t most) {
                const auto any =
                    static_cast<std::uint64_t>(std::atoll(mutator.mutate({"1", "30", "12000", "7"}).c_str()));
                return static_cast<std::int64_t>(any % (most + 1));
            };
            constexpr std::uint64_t kMost16 = 0xffff;
            constexpr std::uint64_t kMost32 = 0xffffffff;
            for (int value = 0; value < kValuesPerStart; ++value) {
                switch (mutator.below(5)) {
                case 0:
                case 1: {
                    auto field = fields.begin();
                    std::advance(field, mutator.below(fields.size()));
                    books.setFields(account, {{field->first, text(seeds)}});
                    break;
                }
                case 2: {
                    const int mapId = mutator.below(3) == 0 ? static_cast<int>(number(kMost16)) : 0;
                    books.addScore(account, mapId,
                                   {.level = static_cast<int>(number(kMost16)),
                                    .points = number(kMost32),
                                    .keys = static_cast<int>(number(kMost16))});
                    break;
                }
                case 3:
                    books.deliver({.kind = static_cast<server::InboxKind>(mutator.below(2)),
                                   .from = text(seeds),
                                   .to = account,
                                   .type = text({"life", "gift", "help", "key"}),
                                   .value = number(kMost32)});
                    break;
                default: {
                    const int mapId = mutator.below(2) == 0 ? 0 : 1500;
                    books.setChallenge(account, mapId, {{text({"level", "started", "stage"}), text(seeds)}});
                }
                }
            }
        });
        values += kValuesPerStart;
        phase([] {
            Driver game;
            // A score beyond the open locations opens the next, whose chapter may not be on the device.
            game.expectMissing(engine::AssetKind::Picture, "maps/map[!0]*/backgrounds/game_background_*.jpg");
            game.wait(4);
            GState::getInstance()->setMapFirstStart(false);
            game.showScene(MainMap::scene(0, 0));
            game.wait(2);
            InboxManager::getInstance()->fetch();
            game.wait(2);
        });
        if (testing::Test::HasFailure()) {
            FAIL() << "at start " << start;
        }
    }
}

// Four starts apiece at the usual number of inputs, so that the seeds do not overlap.
INSTANTIATE_TEST_SUITE_P(Seeds, FuzzedBooks, testing::Values(0u, 4u, 8u, 12u));

// Stands between the game and its backend's REST service, and damages most of what the service answers.
class Tamperer {
public:
    Tamperer(const std::string& backend, const server::Certificate& certificate)
        : http(certificate.certificateFile.c_str(), certificate.keyFile.c_str()), backend(backend) {
        const httplib::Server::Handler forward =
            [this](const httplib::Request& request, httplib::Response& response) { pass(request, response); };
        http.Get(".*", forward)
            .Post(".*", forward)
            .Put(".*", forward)
            .Patch(".*", forward)
            .Delete(".*", forward);
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::jthread{[this] { http.listen_after_bind(); }};
        while (!http.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
    }
    ~Tamperer() { http.stop(); }

    std::string address() const { return fmt::format("https://127.0.0.1:{}", port); }
    int damaged() const { return count; }

private:
    void pass(const httplib::Request& request, httplib::Response& response) {
        httplib::Client client{backend};
        client.enable_server_certificate_verification(false);
        httplib::Headers headers;
        for (const char* name : {"Authorization", "Friends"}) {
            if (request.has_header(name)) {
                headers.emplace(name, request.get_header_value(name));
            }
        }
        const std::string target = httplib::append_query_params(request.path, request.params);
        const std::string type = request.get_header_value("Content-Type");
        const httplib::Result answer =
            request.method == "GET"     ? client.Get(target, headers)
            : request.method == "POST"  ? client.Post(target, headers, request.body, type)
            : request.method == "PUT"   ? client.Put(target, headers, request.body, type)
            : request.method == "PATCH" ? client.Patch(target, headers, request.body, type)
                                        : client.Delete(target, headers, request.body, type);
        if (!answer) {
            response.status = 502;
            return;
        }
        const std::lock_guard lock{guard};
        response.status = mutator.below(8) == 0 ? 500 : answer->status;
        for (const auto& [name, value] : answer->headers) {
            if (name == "ETag") {
                response.set_header(name, mutator.below(4) == 0 ? mutator.mutate({value}) : value);
            }
        }
        std::string body = answer->body;
        if (mutator.below(4) != 0) {
            body = mutator.mutate({body});
            ++count;
        }
        response.set_content(body, "application/json");
    }

    httplib::SSLServer http;
    std::string backend;
    int port = 0;
    std::mutex guard;
    Mutator mutator;
    std::atomic<int> count = 0;
    std::jthread thread;
};

// Damaged replies on the way through the game's own client, to its stores and its screens.
TEST(FuzzedReplies, ReachTheGameThroughItsClient) {
    std::optional<Tamperer> tamperer;
    Driver game{returning({.lastLevel = 30, .signedIn = true}, {.beforeLaunch = [&](Driver& launched) {
                              tamperer.emplace(launched.backend().address(),
                                               server::Certificate::in(dataFolder() / "server"));
                              engine::deployment().apiUrl = tamperer->address();
                          }})};
    game.wait(5);
    GState::getInstance()->setMapFirstStart(false);
    game.showScene(MainMap::scene(0, 0));
    Mutator mutator;
    const vyr::BackendDelegate::Done ignore = [](bool) {};
    for (int round = 0; tamperer->damaged() < inputCount(); ++round) {
        using vyr::BackendDelegate;
        switch (mutator.below(7)) {
        case 0: BackendDelegate::fetchInbox.emit(ignore); break;
        case 1: BackendDelegate::fetchScores.emit(kMainMapId, ignore); break;
        case 2:
            BackendDelegate::fetchHighScore.emit(0, static_cast<std::uint16_t>(1 + mutator.below(30)), 30,
                                                 ignore);
            break;
        case 3:
            BackendDelegate::getChallenge.emit(kFirstButterflyMapId, [](const vyr::Property&, bool) {});
            break;
        case 4: {
            const int coins = mutator.below(50);
            const int money = mutator.below(3);
            BackendDelegate::patchUserCurrency.emit(coins, money, true);
            break;
        }
        case 5:
            BackendDelegate::startLevel.emit(0, static_cast<std::uint16_t>(1 + mutator.below(30)), {});
            break;
        default: game.showScene(MainMap::scene(0, 0));
        }
        game.wait(0.1);
        ASSERT_LT(round, 50 * inputCount()) << "the client has stopped asking";
    }
    game.wait(2);
    game.showScene(MainMap::scene(0, 0));
    game.wait(1);
    std::cout << fmt::format("{} damaged replies\n", tamperer->damaged());
}

} // namespace
} // namespace test
