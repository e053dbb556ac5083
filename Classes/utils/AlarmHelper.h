#pragma once

#include <string>

// Schedules and cancels the device's local notifications.
class AlarmHelper {
public:
    static AlarmHelper* getInstance();

    virtual void scheduleAlarm(const std::string& id, const std::string& text, int seconds) = 0;
    virtual void removeAlarm(const std::string& id) = 0;
    virtual void removeAlarms() = 0;

    virtual ~AlarmHelper() = default;
};
