#include "tests/support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace test {
namespace {

constexpr int kNotFound = 127;
constexpr int kSignalled = 128;

void redirectOutput(const std::filesystem::path& log) {
    const int file = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
}

// An exception must not unwind into the copy of the parent's stack.
int runToEnd(const std::function<int()>& body) noexcept {
    try {
        return body();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}

[[noreturn]] void execute(Process::Command command) {
    for (const auto& [name, value] : command.environment) {
        if (value.empty()) {
            unsetenv(name.c_str());
        } else {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    std::vector<char*> words;
    for (std::string& word : command.words) {
        words.push_back(word.data());
    }
    words.push_back(nullptr);
    // A test run that was started in the background ignores this signal, and would pass that on.
    std::signal(SIGINT, SIG_DFL);
    execvp(words.front(), words.data());
    std::perror(words.front());
    std::_Exit(kNotFound);
}

} // namespace

Process::Process(const std::function<int()>& body, const std::filesystem::path& log) {
    // Or else both processes would write what is waiting in the buffers.
    std::fflush(nullptr);
    id = fork();
    if (id < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (id == 0) {
        // A test that is killed for taking too long leaves nothing running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (!log.empty()) {
            redirectOutput(log);
        }
        std::exit(runToEnd(body));
    }
}

Process::Process(const Command& command, const std::filesystem::path& log)
    : Process([&command]() -> int { execute(command); }, log) {}

Process::~Process() {
    signal(SIGKILL);
    wait();
}

void Process::signal(int number) const {
    if (id > 0) {
        kill(id, number);
    }
}

bool Process::hasEnded() {
    return reap(WNOHANG);
}

bool Process::endsWithin(std::chrono::steady_clock::duration limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!hasEnded() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    return hasEnded();
}

int Process::wait() {
    while (!reap(0) && errno == EINTR) {
    }
    return status;
}

bool Process::reap(int options) {
    if (int outcome = 0; id > 0 && waitpid(id, &outcome, options) == id) {
        status = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : kSignalled + WTERMSIG(outcome);
        id = -1;
    }
    return id < 0;
}

} // namespace test
