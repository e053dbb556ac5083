/*
 * Stores an activating action before passing it to a registered application, because that reports
 * and then clears the stored copy.
 */
#include "app/AppStartup.h"

#include "app/AppDelegate.h"

AppStartup* AppStartup::getInstance() {
    static auto* const instance = new AppStartup;
    return instance;
}

void AppStartup::setAction(const std::string& value) {
    action = value;
    if (application) {
        application->applicationActivatedWith(action);
    }
}
