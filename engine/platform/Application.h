#pragma once

namespace engine {

// The base of the game's application object, which hears when the game starts, leaves the screen and comes
// back. There is at most one, and it is used on the game thread only.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The object that exists, or null.
    static Application* current();

    // Called once, when the GL context exists. False means that the game cannot run.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

} // namespace engine
