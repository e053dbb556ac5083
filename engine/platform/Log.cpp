#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <cstdio>

namespace engine {

void platformLog(LogPriority priority, std::string_view tag, std::string_view message) {
    constexpr std::string_view kInitials = "DIWE";
    // Written in one piece, so that the lines of two threads do not mix.
    const std::string line =
        fmt::format("{}/{}: {}\n", kInitials[static_cast<size_t>(priority)], tag, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace engine
