#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace desktop {

// Gives the shell's answers in order, on a thread of its own. Any thread may use it.
class AnswerQueue {
public:
    AnswerQueue();

    void post(std::function<void()> answer);

    // Makes the shell late: answers wait from hold() until release().
    void hold();
    void release();

    // Returns when the answer under way has been given. No other follows.
    void stop();

private:
    void run(const std::stop_token& stopping);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> waiting;
    bool held = false;
    std::jthread thread;
};

} // namespace desktop
