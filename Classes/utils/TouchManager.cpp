/*
 * Hands out touch priorities, where a smaller number is nearer the top. Each new one is 1 below
 * the smallest held, so freeing the top entry lets its number be given out again.
 */
#include "utils/TouchManager.h"

#include <algorithm>

TouchManager* TouchManager::getInstance() {
    // Never destroyed: nodes that die during exit still free their entries.
    static auto* const instance = new TouchManager;
    return instance;
}

int TouchManager::registerTopTouchPriority(const void* object) {
    const int priority = getCurrentTouchPriority() - 1;
    priorities[object] = priority;
    return priority;
}

void TouchManager::freeTouchPriority(const void* object) {
    priorities.erase(object);
}

int TouchManager::getCurrentTouchPriority() const {
    // Without smaller entries this start value is the answer.
    int top = HIGHEST_PRIORITY;
    for (const auto& [object, priority] : priorities) {
        top = std::min(top, priority);
    }
    return top;
}
