#pragma once

#include "engine/core/Ref.h"

#include <functional>

namespace engine {

class Node;

// What a control or a window calls when it has something to report: a target with one of its methods, or any
// function. Either takes the sender or nothing:
//
//     KXButton::create(..., {this, &Shop::onBuy});
//     KXButton::create(..., [this] { close(); });
//
// The target is not kept alive between calls. Once it has died, calling does nothing.
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <typename Function>
    requires(!std::same_as<Function, Callback> &&
             (std::invocable<Function&> || std::invocable<Function&, Node*>)) Callback(Function function)
        : function(takingSender(std::move(function))) {}

    // `handler` is a method of the target, or a function that must not outlive it.
    template <std::derived_from<Object> Target, typename Handler>
    Callback(Target* target, Handler handler) : target(target), bound(true) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            function = takingSender(std::bind_front(handler, target));
        } else {
            function = takingSender(std::move(handler));
        }
    }

    // The handler may replace or destroy this callback, and drop its own target, while it runs.
    void operator()(Node* sender = nullptr) const {
        if (*this) {
            const Ref<Object> keepAlive{target.get()};
            const auto running = function;
            running(sender);
        }
    }

    explicit operator bool() const { return function && (!bound || target); }
    Object* getTarget() const { return target; }

private:
    template <typename Function>
    static std::function<void(Node*)> takingSender(Function function) {
        if constexpr (std::invocable<Function&, Node*>) {
            return function;
        } else {
            return [function = std::move(function)](Node*) mutable { function(); };
        }
    }

    std::function<void(Node*)> function;
    WeakRef<Object> target;
    bool bound = false;
};

} // namespace engine
