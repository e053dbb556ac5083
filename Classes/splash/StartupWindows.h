#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <deque>
#include <functional>

// Shows, one after another, the windows that greet the player on the first map of a run.
class StartupWindows : public engine::Node {
public:
    static StartupWindows* create(const std::function<void()>& onComplete);
    // Queues the windows that are due.
    bool init(const std::function<void()>& completion);

    // Joins the running scene. After the last window it calls back and leaves.
    void run();
    void showNextWindow();

private:
    enum class Window : std::uint16_t {
        Vote = 0,
        Inbox = 1,
        Connect = 2,
        Friends = 3,
        SpecialOffer = 4,
        DynamicOffer = 5,
        UnlimitedLives = 6,
        ChestChallenge = 7,
    };

    // False when there is nothing to show after all.
    bool show(Window window);

    std::deque<Window> queue;
    std::function<void()> onComplete;
};
