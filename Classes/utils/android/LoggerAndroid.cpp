#include "engine/platform/JavaBridge.h"
#include "utils/Logger.h"

namespace {

constexpr char kJavaClass[] = "net/corvexgames/logger/Logger";

// Copies every line to the Java shell's logger.
class LoggerAndroid final : public Logger {
    void writeLog(const char* text, const std::size_t& length) override {
        Logger::writeLog(text, length);
        engine::JavaBridge::call(kJavaClass, "writeLog", std::string{text, length});
    }

    void writeError(const std::string& tag, const char* text, const std::size_t& length) override {
        Logger::writeError(tag, text, length);
        engine::JavaBridge::call(kJavaClass, "writeError", std::string{text, length});
    }
};

} // namespace

Logger* Logger::getInstance() {
    // Never destroyed: worker threads may still log while the process exits.
    static auto* const instance = new LoggerAndroid;
    return instance;
}
