/*
 * Runs the built program as a process and judges it by its exit status, its output and the files
 * it leaves. A temporary folder stands in for the user's data home, so runs do not touch real
 * data. Short runs go through run() and expectRefusal(), which wait for the end, while games that
 * stay up are held as a Process and awaited by a line in their log.
 */
#include "desktop/Host.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace testing;
using test::Process;
namespace fs = std::filesystem;

using Words = std::vector<std::string>;
using Environment = std::map<std::string, std::string>;

// Runs the real "tezmo".
class ProgramTest : public Test {
protected:
    Process::Command command(Words options, Environment environment = {}) const {
        options.insert(options.begin(), desktop::Host::programFolder() / "tezmo");
        // Inserting into a map leaves keys that are already there, so a test's own values win: an
        // empty SDL_VIDEODRIVER stays empty.
        environment.insert({{"SDL_VIDEODRIVER", "offscreen"},
                            {"SDL_AUDIODRIVER", "dummy"},
                            {"XDG_DATA_HOME", folder / "home"}});
        return {options, environment};
    }

    // What the program wrote.
    std::string run(const Process::Command& what, int expectedStatus) const {
        // Writes to a log of its own, because a run may take place while another game is writing
        // to game.log.
        Process program{what, folder / "run.log"};
        EXPECT_EQ(program.wait(), expectedStatus);
        return test::readFile(folder / "run.log");
    }

    void expectRefusal(const Process::Command& what, const std::string& reason) const {
        // The pattern has to match the whole output, so a second line would fail as well.
        EXPECT_THAT(run(what, EXIT_FAILURE), AllOf(MatchesRegex("tezmo: [^\n]*\n"), HasSubstr(reason)));
    }

    // Polls the log for the line the game writes with its picture size. The assertion leaves just
    // this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void waitForLaunch(Process& program, const std::string& size) const {
        const std::string line = "initRenderer(" + size + ")";
        while (test::readFile(log).find(line) == std::string::npos) {
            ASSERT_FALSE(program.hasEnded()) << test::readFile(log);
            std::this_thread::sleep_for(10ms);
        }
    }

    // Comes first because the two paths below are built from it.
    test::TempFolder folder;
    const fs::path data = folder / "home/tezmo";
    const fs::path log = folder / "game.log";
};

TEST_F(ProgramTest, ExplainsItselfWithoutStarting) {
    EXPECT_THAT(run(command({"--version"}), 0), MatchesRegex("tezmo [0-9.]+\n"));
    EXPECT_THAT(run(command({"--help"}), 0), AllOf(HasSubstr("--size WxH"), HasSubstr("--data-dir DIR")));
    // Neither option may go as far as making the data folder.
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(ProgramTest, RefusesInOneLineAndLeavesTheDataAlone) {
    test::writeFile(data / "saved", "progress");
    test::writeFile(folder / "bad.json", R"({"sallt": "x"})");

    expectRefusal(command({"--frobnicate"}), "--frobnicate");
    for (const char* size : {"800", "800x", "800x600x2", "0x0", "99999x600"}) {
        expectRefusal(command({"--size", size}), "WxH");
    }
    expectRefusal(command({"--config", folder / "absent.json"}), "absent.json");
    expectRefusal(command({"--config", folder / "bad.json"}), "sallt");
    // The first path is a file where a folder is needed, the second a folder in which none can be
    // made.
    expectRefusal(command({"--data-dir", data / "saved"}), "cannot write");
    expectRefusal(command({"--data-dir", "/proc"}), "cannot write");
    expectRefusal(command({}, {{"SDL_VIDEODRIVER", ""}, {"WAYLAND_DISPLAY", ""}, {"DISPLAY", ""}}),
                  "display");
    // Here a display is named but not there, while the run before names none.
    expectRefusal(command({}, {{"SDL_VIDEODRIVER", ""}, {"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":4321"}}),
                  "display");

    // The refused runs must not have added anything beside the file written at the start.
    EXPECT_EQ(std::distance(fs::directory_iterator{data}, {}), 1);
    EXPECT_EQ(test::readFile(data / "saved"), "progress");
}

TEST_F(ProgramTest, KeepsItsFolderToItselfAndEndsInOrderOnASignal) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // Otherwise the line from the previous round could end the wait before the new game is up.
        fs::remove(log);
        Process first{command({"--size", "480x800"}), log};
        // The size is given upright, yet the game reports it with the longer side first.
        ASSERT_NO_FATAL_FAILURE(waitForLaunch(first, "800, 480"));

        // The first game is still running and has the folder, so a second one must give way.
        expectRefusal(command({}), "another game");

        first.signal(signal);
        EXPECT_EQ(first.wait(), 0) << test::readFile(log);
    }
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    for (const auto& entry : fs::recursive_directory_iterator{data}) {
        // Takes the owner's bits away; what is left would be rights for the group or for others.
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry.path();
    }
}

TEST_F(ProgramTest, StartsNoBackendOfItsOwnWhenAnotherIsNamed) {
    test::writeFile(folder / "other.json",
                    R"({"apiUrl": "https://127.0.0.1:1", "authUrl": "https://127.0.0.1:1"})");
    Process game{command({"--config", folder / "other.json", "--data-dir", folder / "chosen"}), log};
    ASSERT_NO_FATAL_FAILURE(waitForLaunch(game, "1280, 720"));

    EXPECT_TRUE(fs::exists(folder / "chosen/shell"));
    // With both URLs named in the configuration, the folder gets the shell's files but no
    // server's.
    EXPECT_FALSE(fs::exists(folder / "chosen/server"));
    EXPECT_FALSE(fs::exists(data));
}

} // namespace
