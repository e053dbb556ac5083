#pragma once

#include "utils/FileHelper.h"
#include "utils/FileWriter.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

// Storage that has stalled: every flush of the file writer waits until the test lets them all go. A stall
// that nobody ends lasts for the patience given, so that a save made on the test's own thread fails the test
// instead of hanging it.
class StalledDisk {
public:
    explicit StalledDisk(std::chrono::milliseconds patience = FileWriter::kFinishBound) : patience(patience) {
        FileWriter::setFlush([this](const std::string& path) { return stall(path); });
    }
    ~StalledDisk() {
        release();
        FileWriter::getInstance()->finish();
        FileWriter::setFlush({});
    }
    StalledDisk(const StalledDisk&) = delete;
    StalledDisk& operator=(const StalledDisk&) = delete;

    void release() {
        {
            const std::lock_guard lock{guard};
            released = true;
        }
        changed.notify_all();
    }
    // The folders and names of the files and folders whose flush has begun.
    std::vector<std::string> flushes() const {
        const std::lock_guard lock{guard};
        return begun;
    }

private:
    bool stall(const std::string& path) {
        std::unique_lock lock{guard};
        begun.push_back(std::filesystem::path{path}.parent_path().filename().string() + "/" +
                        FileHelper::getFileName(path));
        changed.wait_for(lock, patience, [this] { return released; });
        return FileHelper::flushToDisk(path);
    }

    const std::chrono::milliseconds patience;
    mutable std::mutex guard;
    std::condition_variable changed;
    std::vector<std::string> begun;
    bool released = false;
};

// Blocks the calling thread for good, as a flush that the disk never answers does: the process ends around
// it.
[[noreturn]] inline void hangForGood() {
    std::mutex never;
    std::condition_variable unblocked;
    std::unique_lock lock{never};
    for (;;) {
        unblocked.wait(lock);
    }
}

// Storage that has stopped answering: every flush of the file writer hangs for good.
class HungDisk {
public:
    HungDisk() {
        FileWriter::setFlush([state = state](const std::string&) {
            {
                const std::lock_guard lock{state->guard};
                state->hung = true;
            }
            state->changed.notify_all();
            std::this_thread::sleep_for(std::chrono::hours{1});
            return false;
        });
    }
    HungDisk(const HungDisk&) = delete;
    HungDisk& operator=(const HungDisk&) = delete;

    // Whether a flush hangs within a few seconds.
    bool waitUntilHung() const {
        std::unique_lock lock{state->guard};
        return state->changed.wait_for(lock, std::chrono::seconds{10}, [this] { return state->hung; });
    }

private:
    struct State {
        std::mutex guard;
        std::condition_variable changed;
        bool hung = false;
    };
    const std::shared_ptr<State> state = std::make_shared<State>();
};

// Storage that refuses to flush the files whose names begin with a given one, as when their writes fail with
// EIO, until it heals. Other files fare as usual.
class RefusingDisk {
public:
    explicit RefusingDisk(const std::string& name) {
        FileWriter::setFlush([refusing = refusing, name](const std::string& path) {
            return !(*refusing && FileHelper::getFileName(path).starts_with(name)) &&
                   FileHelper::flushToDisk(path);
        });
    }
    ~RefusingDisk() { FileWriter::setFlush({}); }
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    void heal() { *refusing = false; }

private:
    const std::shared_ptr<std::atomic<bool>> refusing = std::make_shared<std::atomic<bool>>(true);
};

} // namespace test
