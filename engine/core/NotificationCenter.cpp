/*
 * Keeps observations in one list, in order of registration, and posts by walking a snapshot of the
 * matching ones. Removal only clears the observer of an entry; the entry itself goes at a later
 * add().
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::getInstance() {
    static auto* instance = new NotificationCenter;
    return *instance;
}

void NotificationCenter::add(Object* observer, std::string_view name, std::function<void(Object*)> handler) {
    std::erase_if(observations, [](const auto& entry) { return !entry->observer; });
    const auto isSame = [&](const auto& entry) { return entry->observer == observer && entry->name == name; };
    if (std::ranges::none_of(observations, isSame)) {
        observations.push_back(
            std::make_shared<Observation>(Observation{observer, std::string{name}, std::move(handler)}));
    }
}

void NotificationCenter::removeObserver(const Object* observer, std::string_view name) {
    for (const auto& entry : observations) {
        if (entry->observer == observer && entry->name == name) {
            // The snapshot of a running post shares this entry, so clearing it silences the
            // handler there too. Erasing it from the list would not.
            entry->observer = nullptr;
        }
    }
}

void NotificationCenter::removeAllObservers(const Object* observer) {
    for (const auto& entry : observations) {
        if (entry->observer == observer) {
            entry->observer = nullptr;
        }
    }
}

void NotificationCenter::post(std::string_view name, Object* object) {
    // Handlers may add observers, which can reallocate the list; the snapshot stays valid and
    // keeps each handler alive while it runs.
    std::vector<std::shared_ptr<Observation>> listening;
    std::ranges::copy_if(observations, std::back_inserter(listening),
                         [&](const auto& entry) { return entry->name == name; });
    for (const auto& entry : listening) {
        // Checked just before each call, as an earlier handler may have removed or destroyed this
        // observer.
        if (const Ref<Object> keepAlive{entry->observer.get()}) {
            entry->handler(object);
        }
    }
}

} // namespace engine
