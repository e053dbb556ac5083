#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The one log: prefixed lines on standard output and in the platform's log. Safe on any thread.
// A printf-style line is cut to fit BUFFER_SIZE, and is dropped when its text is empty.
class Logger {
public:
    static constexpr std::uint16_t BUFFER_SIZE = 4096;

    static Logger* getInstance();
    virtual ~Logger() = default;

    static void info(const std::string& text);
    static void warn(const std::string& text);
    static void debug(const std::string& text);
    static void custom(const std::string& text);
    // The tag names the reporting operation and is not part of the line.
    static void error(const std::string& tag, const std::string& text);

    [[gnu::format(printf, 1, 2)]] static void info(const char* format, ...);
    [[gnu::format(printf, 1, 2)]] static void warn(const char* format, ...);
    [[gnu::format(printf, 1, 2)]] static void debug(const char* format, ...);
    [[gnu::format(printf, 1, 2)]] static void custom(const char* format, ...);
    [[gnu::format(printf, 2, 3)]] static void error(const std::string& tag, const char* format, ...);

    // Always empty, since no history is kept.
    static std::string getLog();

    // These write a line as it stands, without a prefix.
    void writeLog(const std::string& text);
    void writeError(const std::string& tag, const std::string& text);

protected:
    Logger();

    virtual void writeLog(const char* text, const std::size_t& length);
    virtual void writeError(const std::string& tag, const char* text, const std::size_t& length);

private:
    class Line;

    std::string readLog() const;

    const std::string logsFolder;
};
