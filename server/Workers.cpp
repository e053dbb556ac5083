#include "server/Workers.h"

namespace server {

Workers::~Workers() {
    shutdown();
}

void Workers::enqueue(std::function<void()> task) {
    const std::lock_guard lock{mutex};
    tasks.push_back(std::move(task));
    // Each idle thread takes one task, so only those beyond their number need a new thread.
    if (tasks.size() > idle && threads.size() < kMaxThreads) {
        threads.emplace_back([this] { work(); });
    }
    wakeUp.notify_one();
}

void Workers::shutdown() {
    std::vector<std::thread> started;
    {
        const std::lock_guard lock{mutex};
        stopping = true;
        started.swap(threads);
    }
    wakeUp.notify_all();
    for (std::thread& thread : started) {
        thread.join();
    }
}

void Workers::work() {
    std::unique_lock lock{mutex};
    for (;;) {
        ++idle;
        wakeUp.wait(lock, [this] { return !tasks.empty() || stopping; });
        --idle;
        if (tasks.empty()) {
            return;
        }
        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace server
