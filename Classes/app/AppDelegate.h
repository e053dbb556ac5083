#pragma once

#include "engine/platform/Application.h"

#include <string>

// The application object: it launches the game, and sends it to the background and back.
class AppDelegate final : public engine::Application {
public:
    ~AppDelegate() override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    // Reports what activated the app, such as a tapped notification.
    void applicationActivatedWith(const std::string& action);
    // Moves the four "come back and play" reminders to 1, 3, 5 and 10 days from now.
    void scheduleLocalNotifications();
};
