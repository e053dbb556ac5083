#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// The threads that serve connections. A connection keeps its thread while it waits for its client, so one
/// more thread is started whenever a connection comes and none is free, up to a bound; a client that sends
/// nothing holds back nobody else.
class Workers final : public httplib::TaskQueue {
public:
    /// Far more than the game ever has open at once.
    static constexpr std::size_t kMaxThreads = 64;

    Workers() = default;
    ~Workers() override;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void enqueue(std::function<void()> task) override;
    /// Lets the queued tasks run, then joins every thread.
    void shutdown() override;

private:
    void work();

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    std::size_t idle = 0;
    bool stopping = false;
};

} // namespace server
