#pragma once

#include "app/shared_queue.h"
#include "engine/core/Object.h"

#include <functional>

// The way into the game thread: tasks pushed from any thread run there in order, within 0.3 s.
class EngineHelper : public engine::Object {
public:
    using Task = std::function<void()>;

    // The first call must come from the game thread; the launch makes it.
    static EngineHelper* getInstance();

    // Never runs the task at once, not even on the game thread. An empty task is ignored.
    static void push(const Task& task);

    // Runs tasks until none is left, including those that are pushed meanwhile.
    void checkQueue(float dt);

private:
    EngineHelper();

    shared_queue<Task> tasks;
};
