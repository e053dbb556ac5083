/*
 * Turns each call into one line and sends it through the single instance to standard output. Texts
 * given as std::string get their prefix and pass through whole; printf-style calls are first
 * formatted into a fixed buffer by Line. Both ways end in the virtual writeLog() and writeError(),
 * which a subclass can override to send the lines elsewhere.
 */
#include "utils/Logger.h"

#include "utils/FileHelper.h"
#include "utils/SystemUtils.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string_view>

namespace {

constexpr char kInfo[] = "INFO: ";
constexpr char kWarning[] = "WARN: ";
constexpr char kError[] = "ERROR: ";
constexpr char kDebug[] = "DEBUG: ";
constexpr char kCustom[] = "CUSTOM: ";

// One call writes the whole line, so the lines of different threads do not mix.
void printLine(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

} // namespace

// A printf-style line behind its prefix, built on the stack.
class Logger::Line {
public:
    // The prefix is copied without a closing null, and vsnprintf writes right behind it and ends
    // the text. After the six characters of "INFO: ", 4090 bytes remain, so at most 4089
    // characters of the message fit. A result of 0 or below means an empty message or a format
    // error, and the line is dropped.
    Line(std::string_view prefix, const char* format, std::va_list arguments) {
        const std::size_t start = prefix.copy(buffer.data(), prefix.size());
        hasText = std::vsnprintf(buffer.data() + start, buffer.size() - start, format, arguments) > 0;
    }

    void log() const {
        if (hasText) {
            getInstance()->writeLog(buffer.data(), length());
        }
    }

    void logError(const std::string& tag) const {
        if (hasText) {
            getInstance()->writeError(tag, buffer.data(), length());
        }
    }

private:
    // Measured in the buffer, prefix included, because the result of vsnprintf counts the message
    // before it was cut.
    std::size_t length() const { return std::string_view{buffer.data()}.size(); }

    std::array<char, BUFFER_SIZE> buffer;
    bool hasText = false;
};

// The folder is marked as not for backup only when it is created here, not on later starts.
Logger::Logger() : logsFolder(FileHelper::getWritablePath() + "tz-logs/") {
    if (!FileHelper::isDirectoryExist(logsFolder)) {
        FileHelper::createDirectory(logsFolder);
        SystemUtils::getInstance()->setDoNotBackup(logsFolder);
    }
}

// The text is not read as a format, so a "%" in it is harmless. A plain string literal picks the
// printf-style overload instead.
void Logger::info(const std::string& text) {
    getInstance()->writeLog(kInfo + text);
}

void Logger::warn(const std::string& text) {
    getInstance()->writeLog(kWarning + text);
}

void Logger::debug(const std::string& text) {
    getInstance()->writeLog(kDebug + text);
}

void Logger::custom(const std::string& text) {
    getInstance()->writeLog(kCustom + text);
}

void Logger::error(const std::string& tag, const std::string& text) {
    getInstance()->writeError(tag, kError + text);
}

void Logger::info(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // The temporary Line formats and writes within this statement, so the arguments are used up
    // before va_end.
    Line{kInfo, format, arguments}.log();
    va_end(arguments);
}

void Logger::warn(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    Line{kWarning, format, arguments}.log();
    va_end(arguments);
}

void Logger::debug(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    Line{kDebug, format, arguments}.log();
    va_end(arguments);
}

void Logger::custom(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    Line{kCustom, format, arguments}.log();
    va_end(arguments);
}

void Logger::error(const std::string& tag, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    Line{kError, format, arguments}.logError(tag);
    va_end(arguments);
}

std::string Logger::getLog() {
    return getInstance()->readLog();
}

std::string Logger::readLog() const {
    return {};
}

void Logger::writeLog(const std::string& text) {
    writeLog(text.c_str(), text.size());
}

void Logger::writeError(const std::string& tag, const std::string& text) {
    writeError(tag, text.c_str(), text.size());
}

// The length is for overrides; this version relies on the closing null.
void Logger::writeLog(const char* text, const std::size_t& /*length*/) {
    printLine(text);
}

void Logger::writeError(const std::string& /*tag*/, const char* text, const std::size_t& /*length*/) {
    printLine(text);
}
