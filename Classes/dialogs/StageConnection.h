#pragma once

#include "engine/scene/Node.h"

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <functional>

namespace kit {

// An unseen child that keeps a signal connected for as long as it is on stage.
class StageConnection : public engine::Node {
public:
    explicit StageConnection(std::function<sigc::connection()> connect) : connect(std::move(connect)) {}
    ~StageConnection() override { connection.disconnect(); }

    void onEnter() override {
        Node::onEnter();
        connection = connect();
    }

    void onExit() override {
        connection.disconnect();
        Node::onExit();
    }

private:
    std::function<sigc::connection()> connect;
    sigc::connection connection;
};

// Calls the handler on each emission while the owner is on stage. The handler is a method of the owner or a
// function, and takes the signal's arguments or nothing. Removing the result from the owner ends it for good.
template <typename Owner, typename Handler, typename... Args>
StageConnection* listen(Owner* owner, sigc::signal<void(Args...)>& signal, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return listen(owner, signal, std::bind_front(handler, owner));
    } else {
        const auto slot = [handler]([[maybe_unused]] Args... args) {
            if constexpr (std::invocable<const Handler&, Args...>) {
                handler(args...);
            } else {
                handler();
            }
        };
        auto* connection = engine::make<StageConnection>([&signal, slot] { return signal.connect(slot); });
        static_cast<engine::Node*>(owner)->addChild(connection);
        return connection;
    }
}

} // namespace kit
