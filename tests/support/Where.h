#pragma once

#include <cstdint>
#include <source_location>

namespace test {

#ifdef __cpp_lib_source_location
using Where = std::source_location;
#else
// Where a call was written, for a standard library that cannot tell this compiler's source locations. As a
// default argument, current() names the caller, as the standard one does.
class Where {
public:
    static constexpr Where current(const char* file = __builtin_FILE(),
                                   std::uint_least32_t line = __builtin_LINE()) {
        return Where{file, line};
    }
    constexpr const char* file_name() const { return file; }
    constexpr std::uint_least32_t line() const { return number; }

private:
    constexpr Where(const char* file, std::uint_least32_t number) : file(file), number(number) {}

    const char* file;
    std::uint_least32_t number;
};
#endif

} // namespace test
