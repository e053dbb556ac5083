/*
 * Checks that a game killed while it starts keeps its account and loses no stored results. One
 * orderly start makes the account, and a second measures how long a new result takes to be stored.
 * Then, round after round, a level is won on the backend, the program is started and killed at a
 * random moment, and the stored files are compared with those of the round before. The files and
 * the server's books are opened in phases, so the test's own process keeps none of their state.
 */
#include "backend/storage/Storage.h"
#include "backend/stores/ScoreManager.h"
#include "desktop/Host.h"
#include "engine/platform/Files.h"
#include "server/Books.h"
#include "state/MapIds.h"
#include "tests/support/Phases.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <regex>
#include <thread>

// A long hunt: TEZMO_KILLS=200 test-desktop --gtest_filter='Kills.*' --gtest_random_seed=7
namespace {

using namespace std::chrono_literals;
using test::dataFolder;
using test::phase;
using test::recall;
using test::remember;
using Clock = std::chrono::steady_clock;

constexpr int kUsualKills = 3;

// What the stored files say, read as the game's next start reads them.
struct Stored {
    std::string user;
    std::string account;
    int levels = 0;
};

// Reads in a phase, so that Storage starts afresh and nothing read earlier hides what is on the
// disk now. The answers come back through remember and recall. It also runs while the game is up,
// as the waiting loops call it again and again.
Stored readStored() {
    phase([] {
        engine::Files::setWritablePath(dataFolder().string());
        std::string users;
        vyr::Storage::getInstance()->readData("users.bin", users);
        std::smatch found;
        // Finds the active user: "{uid:ab|pid:x9|active:1}" gives user ab and account x9. The part
        // [^}]* keeps the match within one record. The pid may be empty, which reads as a user
        // without an account yet.
        std::regex_search(users, found, std::regex{R"(\{uid:(\w+)\|pid:(\w*)\|[^}]*active:1\})"});
        const std::string user = found.empty() ? "" : found[1].str();
        remember("user", user);
        remember("account", found.empty() ? "" : found[2].str());
        remember("levels",
                 std::to_string(user.empty() ? 0 : vyr::ScoreManager{user}.getScores(kMainMapId).size()));
    });
    return {recall("user").value_or(""), recall("account").value_or(""),
            std::stoi(recall("levels").value_or("0"))};
}

// Wins one more level on the backend, which the next start takes into its stored results.
void winOnTheBackend(const std::string& account, int level) {
    // The callers have ended or killed the previous game before they come here, so it does not
    // hold the books at the same time.
    phase([&] {
        server::Books books{dataFolder() / "server/books.sqlite"};
        books.addScore(account, kMainMapId, {.level = level, .points = 1000, .keys = 1});
    });
}

test::Process startGame(const std::filesystem::path& log) {
    return test::Process{{{(desktop::Host::programFolder() / "tezmo").string(), "--data-dir", dataFolder()},
                          {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}}},
                         log};
}

// How long a start takes to store a level won on the backend, ended in order once it has.
Clock::duration timeToStore(const std::string& account, int level, const std::filesystem::path& log) {
    winOnTheBackend(account, level);
    // The clock starts after the win is booked, so that just the game's start and its storing are
    // measured.
    const Clock::time_point start = Clock::now();
    test::Process game = startGame(log);
    while (readStored().levels < level) {
        // ASSERT cannot be used in a function that returns a value, so these checks note the
        // failure and the test below leaves the loop.
        EXPECT_FALSE(game.hasEnded()) << test::readFile(log);
        EXPECT_LT(Clock::now() - start, 2min) << test::readFile(log);
        if (testing::Test::HasFailure()) {
            return {};
        }
        std::this_thread::sleep_for(20ms);
    }
    // Taken before the signal, so the orderly end does not count.
    const Clock::duration taken = Clock::now() - start;
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << test::readFile(log);
    return taken;
}

// Kills the real program at random moments of its start, in which it saves what it hears from the backend.
TEST(Kills, LeaveTheAccountAndNoOlderProgress) {
    const char* wish = std::getenv("TEZMO_KILLS");
    const int kills = wish ? std::stoi(wish) : kUsualKills;
    const test::TempFolder logs;
    const std::filesystem::path log = logs / "game.log";
    // Seeded from gtest's flag, so the same seed gives the same draws, though the measured window
    // still scales the delays.
    std::mt19937 dice(GTEST_FLAG_GET(random_seed));

    // The first start makes the account.
    test::Process first = startGame(log);
    for (const Clock::time_point start = Clock::now(); readStored().account.empty();) {
        ASSERT_FALSE(first.hasEnded()) << test::readFile(log);
        ASSERT_LT(Clock::now() - start, 2min) << test::readFile(log);
        std::this_thread::sleep_for(20ms);
    }
    first.signal(SIGTERM);
    ASSERT_EQ(first.wait(), 0) << test::readFile(log);
    const Stored original = readStored();
    int level = 1;
    // Twice the measured time lets kills fall both before and after the storing: if it took 3 s,
    // delays run from 0 to 6 s.
    const Clock::duration window = 2 * timeToStore(original.account, level, log);
    ASSERT_FALSE(testing::Test::HasFailure());

    Stored last = readStored();
    int stored = 0;
    for (int kill = 0; kill < kills; ++kill) {
        // Goes up in each round, so that every start has a result it has not stored yet.
        winOnTheBackend(original.account, ++level);
        test::Process game = startGame(log);
        std::this_thread::sleep_for(
            std::uniform_int_distribution<Clock::rep>{0, window.count()}(dice)*Clock::duration{1});
        game.signal(SIGKILL);
        // Waits until the process is gone before its files are read. The status is of no interest
        // after a kill.
        game.wait();

        const Stored now = readStored();
        ASSERT_EQ(now.user, original.user) << "after kill " << kill;
        ASSERT_EQ(now.account, original.account) << "after kill " << kill;
        // Both outcomes are allowed, the new level stored or not, but no step back.
        ASSERT_GE(now.levels, last.levels) << "after kill " << kill;
        // Counts rounds, not levels: a start that catches up on two results adds 1.
        stored += now.levels > last.levels;
        last = now;
    }
    std::cout << fmt::format("{} kills in a window of {} ms; {} of them after a new result was stored\n",
                             kills, std::chrono::duration_cast<std::chrono::milliseconds>(window).count(),
                             stored);
}

} // namespace
