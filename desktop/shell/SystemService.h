#pragma once

#include "desktop/shell/Shell.h"

#include <atomic>

namespace desktop {

// Facts about this computer, its online state, and its browser. It has no badge and does not vibrate.
class SystemService final : public Service {
public:
    explicit SystemService(Shell& shell);

    void setOnline(bool value) { online = value; }

    // The user's language and region from the environment, such as "de_AT"; "en_US" when it names none.
    static std::string systemLocale();

private:
    std::atomic<bool> online = true;
};

} // namespace desktop
