#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

namespace engine {

KeypadDispatcher& KeypadDispatcher::getInstance() {
    static auto* instance = new KeypadDispatcher;
    return *instance;
}

bool KeypadDispatcher::contains(const KeypadDelegate* delegate) const {
    return std::ranges::find(delegates, delegate) != delegates.end();
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!contains(delegate)) {
        delegates.push_back(delegate);
    }
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    std::erase(delegates, delegate);
}

void KeypadDispatcher::dispatch(Key key) {
    if (!enabled) {
        return;
    }
    for (KeypadDelegate* delegate : std::vector{delegates}) {
        if (!contains(delegate)) {
            continue;
        }
        if (key == Key::Back) {
            delegate->keyBackClicked();
        } else {
            delegate->keyMenuClicked();
        }
    }
}

} // namespace engine
