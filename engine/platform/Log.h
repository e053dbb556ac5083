#pragma once

#include <string_view>

namespace engine {

enum class LogPriority { Debug, Info, Warning, Error };

// Writes one line to the platform's log, which here is standard error. May be called from any thread.
void platformLog(LogPriority priority, std::string_view tag, std::string_view message);

} // namespace engine
