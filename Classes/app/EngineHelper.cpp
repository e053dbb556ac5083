#include "app/EngineHelper.h"

#include "engine/core/Scheduler.h"

namespace {

constexpr float kDrainInterval = 0.3f;

} // namespace

EngineHelper* EngineHelper::getInstance() {
    // Never destroyed: other threads may still push while the process exits.
    static auto* const instance = new EngineHelper;
    return instance;
}

EngineHelper::EngineHelper() {
    engine::Scheduler::getInstance().schedule(this, &EngineHelper::checkQueue, kDrainInterval);
}

void EngineHelper::push(const Task& task) {
    if (task) {
        getInstance()->tasks.push(task);
    }
}

void EngineHelper::checkQueue(float /*dt*/) {
    for (Task task; tasks.try_and_pop(task); task = nullptr) {
        task();
    }
}
