#pragma once

#include <string>

class AppDelegate;

// Holds the action, such as a tapped notification, that activated the app, until it has been reported.
class AppStartup {
public:
    static AppStartup* getInstance();

    void setApplication(AppDelegate* value) { application = value; }
    AppDelegate* getApplication() const { return application; }

    // A running application hears of the action at once; otherwise it asks at launch.
    void setAction(const std::string& value);
    const std::string& getAction() const { return action; }
    void clearAction() { action.clear(); }

private:
    AppStartup() = default;

    std::string action;
    AppDelegate* application = nullptr;
};
