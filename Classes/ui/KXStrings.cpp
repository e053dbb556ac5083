/*
 * Builds new texts from old ones and leaves the caller's own texts unchanged.
 */
#include "ui/KXStrings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

// The format stays a copy: the start of the variable arguments may not be a reference.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
std::string KXStrings::StringWithFormat(const std::string format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // The first pass only measures: "%d/%d" with 3 and 10 gives 4, without the closing null. It
    // uses up the arguments, so they are started again for the second pass.
    const int length = std::vsnprintf(nullptr, 0, format.c_str(), arguments);
    va_end(arguments);

    // A failed conversion gives a negative length, which becomes an empty text.
    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format.c_str(), arguments);
    va_end(arguments);
    // Cuts at the first null character, which a %c with 0 can put into the middle.
    return text.substr(0, text.find('\0'));
}

std::string KXStrings::Replace(std::string text, const std::string& from, const std::string& to) {
    if (const auto at = text.find(from); at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string KXStrings::ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return text;
    }
    // The search goes on behind the inserted text, so turning "a" into "aa" ends even though the
    // result contains "a" again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> KXStrings::SplitString(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> parts;
    auto start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        // For ",a,,b" split at "," the parts are "a" and "b". The last part has no end, and substr
        // then takes all that is left.
        const auto end = text.find_first_of(delimiters, start);
        parts.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return parts;
}

std::string KXStrings::Combine(const std::vector<std::string>& parts, const std::string& separator) {
    return fmt::to_string(fmt::join(parts, separator));
}
