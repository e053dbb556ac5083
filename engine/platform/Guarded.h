#pragma once

#include <mutex>

namespace engine {

// A value that can only be reached while its mutex is held: `guarded.lock()->member`.
template <typename T>
class Guarded {
public:
    // The value, for as long as this object lives.
    class Access {
    public:
        Access(std::mutex& mutex, T& value) : held(mutex), value(value) {}
        T* operator->() const { return &value; }
        T& operator*() const { return value; }

    private:
        std::lock_guard<std::mutex> held;
        T& value;
    };

    Access lock() { return {mutex, value}; }

private:
    std::mutex mutex;
    T value{};
};

// The process's one guarded T. It is never destroyed, so that singletons and threads can still use it
// while the process ends.
template <typename T>
Guarded<T>& processWide() {
    static auto& instance = *new Guarded<T>;
    return instance;
}

} // namespace engine
