#pragma once

#include "engine/input/Touch.h"

#include <SDL_events.h>
#include <glm/vec2.hpp>

#include <map>

namespace desktop {

class Window;

// Turns the window's events into calls of the game's entries, and has the game draw in between.
class EventLoop {
public:
    explicit EventLoop(Window& window);

    // Returns when the window is closed, a signal asks the process to end, or the game wants to.
    void run();
    // One round of run(). False when it was the last.
    bool runOnce();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void touch(engine::TouchPhase phase, SDL_FingerID id, glm::vec2 point);
    void offerKeyboard();

    glm::vec2 mouseToFrame(int x, int y) const;
    // From fractions of the window's width and height.
    glm::vec2 toFrame(glm::vec2 fraction) const;

    Window& window;
    // The game's numbers for the fingers that are down.
    std::map<SDL_FingerID, int> fingers;
    bool minimised = false;
    bool closing = false;
};

} // namespace desktop
