/*
 * Runs posted callbacks one at a time on a worker thread, which sleeps while the queue is empty or
 * held.
 */
#include "desktop/shell/AnswerQueue.h"

namespace desktop {

AnswerQueue::AnswerQueue() : thread([this](const std::stop_token& stopping) { run(stopping); }) {}

void AnswerQueue::post(std::function<void()> answer) {
    const std::lock_guard lock{mutex};
    waiting.push_back(std::move(answer));
    changed.notify_one();
}

void AnswerQueue::hold() {
    const std::lock_guard lock{mutex};
    held = true;
}

void AnswerQueue::release() {
    const std::lock_guard lock{mutex};
    held = false;
    changed.notify_one();
}

void AnswerQueue::stop() {
    thread.request_stop();
    if (thread.joinable()) {
        thread.join();
    }
}

void AnswerQueue::run(const std::stop_token& stopping) {
    std::unique_lock lock{mutex};
    const auto hasAnswer = [this] { return !held && !waiting.empty(); };
    // The wait can return true after a stop if an answer is ready, hence the second test.
    while (changed.wait(lock, stopping, hasAnswer) && !stopping.stop_requested()) {
        const std::function<void()> answer = std::move(waiting.front());
        waiting.pop_front();
        // Unlocked during the call, so that an answer may itself post, hold or release.
        lock.unlock();
        answer();
        lock.lock();
    }
}

} // namespace desktop
