#pragma once

#include "engine/scene/Node.h"

#include <functional>

// The windows that follow one another on the first map of a run.
// TODO(pending): everything; the queue is empty.
class StartupWindows : public engine::Node {
public:
    static StartupWindows* create(const std::function<void()>& onComplete) {
        auto* queue = engine::make<StartupWindows>();
        queue->onComplete = onComplete;
        return queue;
    }

    void run() { onComplete(); }

private:
    std::function<void()> onComplete;
};
