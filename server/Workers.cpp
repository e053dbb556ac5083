/*
 * Runs tasks on threads that are started on demand and kept until shutdown. A caller of enqueue
 * first waits while the bound is reached, then queues its task; each thread loops, taking the
 * oldest task and signalling when it is done. One mutex guards the queue, the counts and the
 * flags, and is released while a task runs.
 */
#include "server/Workers.h"

#include <fmt/format.h>

#include <utility>

namespace server {

Workers::Workers(RoomMaker makeRoom) : makeRoom(std::move(makeRoom)) {}

Workers::~Workers() {
    shutdown();
}

void Workers::enqueue(std::function<void()> task) {
    std::unique_lock lock{mutex};
    awaitThread(lock);
    ++pending;
    tasks.push_back(std::move(task));
    // Each idle thread takes one task, so only those beyond their number need a new thread.
    if (tasks.size() > idle) {
        threads.emplace_back([this] { work(); });
    }
    taskCame.notify_one();
}

void Workers::awaitThread(std::unique_lock<std::mutex>& lock) {
    if (pending < kMaxThreads || closed) {
        return;
    }
    // A wait that begins within ten seconds of the end of the last one belongs to the same crowd:
    // after one that ended at 100 s, a wait at 105 s keeps crowdedSince and prints nothing, one at
    // 111 s starts afresh.
    if (const Clock::time_point now = Clock::now(); !lastWait || now - *lastWait > kCrowdGap) {
        crowdedSince = now;
        fmt::print(stderr, "server: all {} threads are serving connections; the next ones wait to be taken\n",
                   kMaxThreads);
    }
    while (pending >= kMaxThreads && !closed) {
        // The callback runs with the mutex held, so it must not call back into this object.
        if (const auto askAgain = makeRoom ? makeRoom(crowdedSince) : std::nullopt) {
            threadFreed.wait_until(lock, *askAgain);
        } else {
            threadFreed.wait(lock);
        }
    }
    lastWait = Clock::now();
}

void Workers::close() {
    const std::lock_guard lock{mutex};
    closed = true;
    threadFreed.notify_all();
}

void Workers::shutdown() {
    std::vector<std::thread> started;
    {
        const std::lock_guard lock{mutex};
        stopping = true;
        // Taken out under the lock but joined without it, since a thread needs the mutex to
        // finish. A second call finds the list empty.
        started.swap(threads);
    }
    taskCame.notify_all();
    for (std::thread& thread : started) {
        thread.join();
    }
}

void Workers::work() {
    std::unique_lock lock{mutex};
    for (;;) {
        ++idle;
        taskCame.wait(lock, [this] { return !tasks.empty() || stopping; });
        --idle;
        // The queue is empty here only when stopping, so tasks still queued at the stop are run
        // first.
        if (tasks.empty()) {
            return;
        }
        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        lock.unlock();
        task();
        // Destroys what the task captured before its place is given to another, and outside the
        // lock.
        task = nullptr;
        lock.lock();
        --pending;
        threadFreed.notify_one();
    }
}

} // namespace server
