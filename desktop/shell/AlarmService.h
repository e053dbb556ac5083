#pragma once

#include "desktop/shell/Shell.h"
#include "engine/platform/Guarded.h"

namespace desktop {

// Remembers the local notifications that the game schedules. None is ever shown.
class AlarmService final : public Service {
public:
    struct Alarm {
        std::string text;
        int delaySeconds = 0;
        bool operator==(const Alarm&) const = default;
    };
    using Alarms = std::map<std::string, Alarm>;

    explicit AlarmService(Shell& shell);

    // By identifier.
    Alarms alarms() { return *scheduled.lock(); }

private:
    engine::Guarded<Alarms> scheduled;
};

} // namespace desktop
