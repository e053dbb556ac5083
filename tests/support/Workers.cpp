#include "tests/support/Workers.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

namespace test {
namespace {

// The kernel's line for a thread reads "id (name) state ...", and the name may hold anything.
bool isBusy(const std::filesystem::path& thread) {
    std::ifstream stream{thread / "stat"};
    std::string line;
    std::getline(stream, line);
    const size_t nameEnd = line.rfind(") ");
    if (nameEnd == std::string::npos) {
        return false;
    }
    const char state = line[nameEnd + 2];
    return state == 'R' || state == 'D';
}

bool isAnyWorkerBusy() {
    const std::string self = std::to_string(gettid());
    return std::ranges::any_of(
        std::filesystem::directory_iterator{"/proc/self/task"},
        [&](const auto& thread) { return thread.path().filename() != self && isBusy(thread.path()); });
}

} // namespace

bool letWorkersFinish(std::chrono::milliseconds patience) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    bool sawWork = false;
    while (std::chrono::steady_clock::now() < deadline) {
        if (isAnyWorkerBusy()) {
            sawWork = true;
        } else if (!std::exchange(sawWork, false)) {
            // One quiet look is not enough after work: it may just have been passing from thread to thread.
            return true;
        }
        std::this_thread::sleep_for(500us);
    }
    return false;
}

} // namespace test
