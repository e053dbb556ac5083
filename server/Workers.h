#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace server {

/// The threads that serve connections. A connection keeps its thread while it waits for its client, so one
/// more thread is started whenever a connection comes and none is free, up to a bound. At the bound the
/// listener waits for a free thread before it takes the next connection, and says so once: the connections
/// beyond it wait with the system, so that a crowd of silent clients holds only so many descriptors, and a
/// stop waits on no more than the connections in hand. While it waits, it may make room.
class Workers {
public:
    using Clock = std::chrono::steady_clock;
    /// Frees a thread if it can, given the time since which the listener has waited for one; says when to ask
    /// again, unless waiting for a thread to come free is enough.
    using RoomMaker = std::function<std::optional<Clock::time_point>(Clock::time_point crowdedSince)>;

    /// Far more than the game ever has open at once.
    static constexpr std::size_t kMaxThreads = 64;
    /// Crowds that come less than this apart are one, which the log tells once, and whose senders, when they
    /// keep coming back, find its patience spent.
    static constexpr Clock::duration kCrowdGap = std::chrono::seconds{10};

    explicit Workers(RoomMaker makeRoom = {});
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Hands the task to a thread; while every thread is busy, waits for one, unless closed.
    void enqueue(std::function<void()> task);
    /// Waits for no thread any more, since the listener takes no more connections.
    void close();
    /// Lets the tasks run, then joins every thread.
    void shutdown();

private:
    void awaitThread(std::unique_lock<std::mutex>& lock);
    void work();

    const RoomMaker makeRoom;
    std::mutex mutex;
    std::condition_variable taskCame;
    std::condition_variable threadFreed;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    std::size_t idle = 0;
    /// Tasks waiting or running; never above the bound until closed, and so neither are the threads.
    std::size_t pending = 0;
    /// When the crowd began, and when the listener last had a thread after waiting for one.
    Clock::time_point crowdedSince;
    std::optional<Clock::time_point> lastWait;
    bool closed = false;
    bool stopping = false;
};

} // namespace server
