#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// A test with restarts is a row of phases. Each is a process of its own, and all share one data folder:
//
//     phase([] {
//         Driver game;
//         ...
//         remember("coins", std::to_string(coins()));
//     });
//     writeFile(dataFolder() / "tz-config/gsetting.bin", "damaged");
//     phase([] {
//         Driver game;
//         EXPECT_EQ(std::to_string(coins()), recall("coins"));
//     });
namespace test {

// Runs the body in a new process and waits for it to exit. A failure there fails the test and skips the
// later phases. The body sees the test's variables, but what it changes stays in its own process.
// Outside its phases, such a test must not use the game or start a thread.
void phase(const std::function<void()>& body);

// The data folder of this test's drivers. It starts empty and goes with the test.
const std::filesystem::path& dataFolder();

// Carries a text from one phase to the later ones, and to the test itself.
void remember(const std::string& name, const std::string& value);
std::optional<std::string> recall(const std::string& name);

} // namespace test
