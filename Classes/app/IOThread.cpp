/*
 * Ends the worker through a last queued task, so `stopped` is set on that thread after the earlier
 * tasks.
 */
#include "app/IOThread.h"

void IOThread::send(Task task) {
    tasks.push(std::move(task));
}

void IOThread::start() {
    worker = std::thread{&IOThread::run, this};
}

void IOThread::stopAndJoin() {
    if (worker.joinable()) {
        tasks.push([this] { stopped = true; });
        worker.join();
    }
}
