#pragma once

#include "desktop/shell/Shell.h"

namespace desktop {

// The shell's logger. It drops every line, since the game has already written it to standard output.
class LogService final : public Service {
public:
    explicit LogService(Shell& shell) {
        for (const char* method : {"writeLog", "writeError"}) {
            shell.define("net/corvexgames/logger/Logger", method, [](const std::string& /*line*/) {});
        }
    }
};

} // namespace desktop
