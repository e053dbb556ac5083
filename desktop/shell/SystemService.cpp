#include "desktop/shell/SystemService.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop {
namespace {

utsname systemNames() {
    utsname names{};
    uname(&names);
    return names;
}

std::string deviceModel() {
    return fmt::format("Desktop {}", systemNames().machine);
}

std::string deviceInfo() {
    const utsname names = systemNames();
    return fmt::format("{}; {} {}", deviceModel(), names.sysname, names.release);
}

std::string freeMemory() {
    constexpr long kMegabyte = 1024L * 1024;
    return fmt::format("{} MB", sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
}

// Any other scheme could make the desktop open a file or start a program.
bool isWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

} // namespace

SystemService::SystemService(Shell& shell) {
    constexpr char kClass[] = "net/corvexgames/com/SystemUtils";
    const ShellContext& context = shell.context();
    shell.define(kClass, "isOnline", [this] { return online.load(); });
    shell.define(kClass, "getLocale", [&context] { return context.locale; });
    shell.define(kClass, "getDeviceInfo", deviceInfo);
    shell.define(kClass, "getDeviceModel", deviceModel);
    shell.define(kClass, "getFreeMemory", freeMemory);
    shell.define(kClass, "setBadgeNumber", [](int /*count*/) {});
    shell.define(kClass, "setVibrate", [](float /*seconds*/) {});
    shell.define(kClass, "goToUrl", [&context](const std::string& url) {
        return isWebAddress(url) && context.openBrowser(url);
    });
}

std::string SystemService::systemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            const std::string_view setting{value};
            const std::string_view name = setting.substr(0, setting.find_first_of(".@"));
            if (name == "C" || name == "POSIX") {
                break;
            }
            return std::string{name};
        }
    }
    return "en_US";
}

} // namespace desktop
