#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Posted when the application loses the screen, and when it has a new GL context.
inline constexpr char kEventComeToBackground[] = "event_come_to_background";
inline constexpr char kEventComeToForeground[] = "event_come_to_foreground";

// Carries application-wide events by name to whoever observes them, in the order in which they began to.
//
// Observers are not kept alive, and one that has died hears nothing. During a post, an observer that is
// removed is no longer called, and one that is added first hears the next post.
class NotificationCenter {
public:
    static NotificationCenter& getInstance();

    // `handler` is a method of the observer or a function; either takes the posted object or nothing.
    // An observer has one handler for a name: a second one is ignored.
    template <typename Observer, typename Handler>
    void addObserver(Observer* observer, std::string_view name, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            addObserver(observer, name, std::bind_front(handler, observer));
        } else if constexpr (std::invocable<Handler&, Object*>) {
            add(observer, name, std::move(handler));
        } else {
            add(observer, name, [handler](Object*) mutable { handler(); });
        }
    }

    void removeObserver(const Object* observer, std::string_view name);
    void removeAllObservers(const Object* observer);
    void post(std::string_view name, Object* object = nullptr);

private:
    struct Observation {
        WeakRef<Object> observer;
        std::string name;
        std::function<void(Object*)> handler;
    };

    void add(Object* observer, std::string_view name, std::function<void(Object*)> handler);

    std::vector<std::shared_ptr<Observation>> observations;
};

} // namespace engine
