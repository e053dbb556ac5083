/*
 * Keeps scheduled notifications in a guarded map, which the shell's calls change and alarms()
 * copies out.
 */
#include "desktop/shell/AlarmService.h"

namespace desktop {

AlarmService::AlarmService(Shell& shell) {
    constexpr char kClass[] = "net/corvexgames/alarm/AlarmHelper";
    // Scheduling an identifier again replaces its earlier alarm.
    shell.define(kClass, "scheduleAlarm",
                 [this](const std::string& id, const std::string& text, int seconds) {
                     (*scheduled.lock())[id] = {text, seconds};
                 });
    // An unknown identifier removes nothing.
    shell.define(kClass, "removeAlarm", [this](const std::string& id) { scheduled.lock()->erase(id); });
    shell.define(kClass, "removeAlarms", [this] { scheduled.lock()->clear(); });
}

} // namespace desktop
