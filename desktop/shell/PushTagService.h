#pragma once

#include "desktop/shell/Shell.h"
#include "engine/platform/Guarded.h"

namespace desktop {

// Remembers the tags that the game sets for push messages. None are sent anywhere.
class PushTagService final : public Service {
public:
    using Tags = std::map<std::string, std::string>;

    explicit PushTagService(Shell& shell) {
        shell.define(
            "com/onesignal/OneSignal", "sendTag",
            [this](const std::string& key, const std::string& value) { (*kept.lock())[key] = value; });
    }

    Tags tags() { return *kept.lock(); }

private:
    engine::Guarded<Tags> kept;
};

} // namespace desktop
