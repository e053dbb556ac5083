#pragma once

#include "app/shared_queue.h"

#include <functional>
#include <thread>

// The base of a worker thread that is fed through a queue of tasks.
class IOThread {
public:
    using Task = std::function<void()>;

    virtual ~IOThread() = default;

    // Callable from any thread.
    virtual void send(Task task);

protected:
    // The worker's body.
    virtual void run() = 0;

    void start();
    // Lets the tasks sent so far finish, then ends the worker. The subclass's destructor calls this,
    // because run() must not outlive the subclass.
    void stopAndJoin();

    shared_queue<Task> tasks;
    // Only the worker touches this.
    bool stopped = false;

private:
    std::thread worker;
};
