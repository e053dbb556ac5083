/*
 * Guards a deque with one mutex, which is released before the caller uses what it popped, so a
 * running task may push again.
 */
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

// A first-in first-out queue that any thread may use.
template <class T>
class shared_queue {
public:
    void push(T item) {
        {
            const std::lock_guard lock{mutex};
            items.push_back(std::move(item));
        }
        added.notify_one();
    }

    bool try_and_pop(T& out) {
        const std::lock_guard lock{mutex};
        if (items.empty()) {
            return false;
        }
        out = takeFront();
        return true;
    }

    void wait_and_pop(T& out) {
        std::unique_lock lock{mutex};
        // The condition is tested again after each wake-up, since a wait can end without a push.
        added.wait(lock, [this] { return !items.empty(); });
        out = takeFront();
    }

private:
    // Callers hold the mutex and have checked that an item exists.
    T takeFront() {
        T item = std::move(items.front());
        items.pop_front();
        return item;
    }

    std::deque<T> items;
    std::mutex mutex;
    std::condition_variable added;
};
