#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace test {

// A child process. If it is still running when the object goes, it is killed.
class Process {
public:
    struct Command {
        // The program, which is looked for in PATH, and its arguments.
        std::vector<std::string> words;
        // Changes to the environment; an empty value removes the variable.
        std::map<std::string, std::string> environment;
    };

    // Runs the function in a copy of this process, which then exits in order with the function's result.
    // Only for a process that has started no threads. Both outputs go to `log`, if one is named.
    explicit Process(const std::function<int()>& body, const std::filesystem::path& log = {});
    explicit Process(const Command& command, const std::filesystem::path& log = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void signal(int number) const;
    bool hasEnded();
    // Whether the process has ended, or ends within the time given.
    bool endsWithin(std::chrono::steady_clock::duration limit);
    // The exit status or, as a shell gives it, 128 plus the number of the signal that ended the process.
    int wait();

private:
    bool reap(int options);

    pid_t id = -1;
    int status = -1;
};

} // namespace test
