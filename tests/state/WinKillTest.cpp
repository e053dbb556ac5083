#include "game/TZGame.h"
#include "server/Books.h"
#include "state/GState.h"
#include "state/MapIds.h"
#include "state/player/ScoreManager.h"
#include "state/player/UserProfile.h"
#include "tests/support/Autoplay.h"
#include "tests/support/DiskFaults.h"
#include "tests/support/Phases.h"
#include "tests/support/Player.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace test {
namespace {

constexpr std::uint16_t kLevel = 12;

bool isGameData(const std::filesystem::path& path) {
    const std::filesystem::path folder = dataFolder() / "tz-data";
    return path == folder || path.parent_path() == folder;
}

// From the moment it is armed, the flush of the game's data of that number never ends, and nothing is written
// after it: what is on the disk at the kill is what the writer had finished, and the file that it was
// writing.
class StoppingDisk {
public:
    explicit StoppingDisk(int stopAt) : stopAt(stopAt) {
        FileWriter::setFlush([this](const std::string& path) {
            if (armed && isGameData(path) && flushes++ == this->stopAt) {
                hang();
            }
            return FileHelper::flushToDisk(path);
        });
    }

    void arm() { armed = true; }
    bool stopped() const { return hung; }

private:
    [[noreturn]] void hang() {
        hung = true;
        test::hangForGood();
    }

    const int stopAt;
    std::atomic<bool> armed = false;
    std::atomic<bool> hung = false;
    std::atomic<int> flushes = 0;
};

[[noreturn]] void kill() {
    std::fflush(stdout);
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

UserProfile& player() {
    return *UserProfile::getInstance();
}

std::int64_t number(const std::string& name) {
    return std::stoll(recall(name).value());
}

// The parameter is the flush, counted from the moment the game books the win, at which the disk stops and
// the game is killed: every one that the win makes, and one after them all.
class WinKill : public testing::TestWithParam<int> {};

// The level's win is on the device whole, its score, its coins and the life that the attempt held, or not at
// all; and the backend has what the device has.
TEST_P(WinKill, KeepsTheWinWholeOrNotAtAll) {
    phase([this] {
        StoppingDisk disk{GetParam()};
        Driver game{returning({.lastLevel = kLevel - 1})};
        game.waitForBackend();
        remember("coins", std::to_string(player().getCoins()));
        remember("lives", std::to_string(player().getLives()));
        remember("account", currentAccount());
        game.showScene(TZGame::scene(kMainMapId, kLevel));
        winLevel(game);
        // What the announcement of the win writes is on the disk before the win is booked.
        FileWriter::getInstance()->finish();
        disk.arm();
        const auto booked = [] {
            return ScoreManager::getInstance()->getScore(kMainMapId, kLevel).score > 0;
        };
        game.waitUntil([&] { return booked() || disk.stopped(); });
        game.waitUntil(booked);
        remember("won", std::to_string(GState::getInstance()->getPlayData()->coins));
        FileWriter::getInstance()->finish();
        // Whatever the game sent by then has reached the backend.
        game.waitForBackend();
        remember("stopped", disk.stopped() ? "1" : "0");
        kill();
    });
    phase([] {
        Driver game{{.boot = Boot::BlankScene}};
        game.waitForBackend();
        const bool kept = !ScoreManager::getInstance()->getScore(kMainMapId, kLevel).empty();
        const std::int64_t coins = number("coins") + (kept ? number("won") : 0);
        SCOPED_TRACE(kept ? "the win was kept" : "the win was not kept");
        EXPECT_EQ(player().getCoins(), coins);
        EXPECT_EQ(player().getLives(), number("lives") - (kept ? 0 : 1));
        const server::Books& books = game.backend().books();
        EXPECT_EQ(books.number(recall("account").value(), "ingameCoins"), coins);
        EXPECT_EQ(books.scores(recall("account").value(), kMainMapId).size(), kept ? kLevel : kLevel - 1);
        if (recall("stopped") == "0") {
            EXPECT_TRUE(kept);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Flushes, WinKill, testing::Range(0, 11));

} // namespace
} // namespace test
