/*
 * Collects tasks from any thread in one locked list, which the game thread empties in a single
 * step.
 */
#include "engine/core/GameThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Inbox {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

Inbox& inbox() {
    static auto* instance = new Inbox;
    return *instance;
}

std::vector<std::function<void()>> takeTasks() {
    // The lock covers only the swap. Tasks run after it is released, so they can hand over further
    // ones without a deadlock.
    const std::lock_guard lock{inbox().mutex};
    return std::exchange(inbox().tasks, {});
}

} // namespace

void runOnGameThread(std::function<void()> task) {
    const std::lock_guard lock{inbox().mutex};
    inbox().tasks.push_back(std::move(task));
}

void runGameThreadTasks() {
    for (const auto& task : takeTasks()) {
        task();
    }
}

void dropGameThreadTasks() {
    takeTasks();
}

} // namespace engine
