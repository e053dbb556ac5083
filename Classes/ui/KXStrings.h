#pragma once

#include <string>
#include <vector>

// Helpers that fill, split and join texts.
class KXStrings {
public:
    // printf-style. The format is often a translated text, so the compiler cannot check it.
    static std::string StringWithFormat(const std::string format, ...);

    // Replaces the first occurrence only.
    static std::string Replace(std::string text, const std::string& from, const std::string& to);
    // What was inserted is never searched again. An empty pattern changes nothing.
    static std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

    // Every character of `delimiters` separates, and no part is empty.
    static std::vector<std::string> SplitString(const std::string& text, const std::string& delimiters);
    static std::string Combine(const std::vector<std::string>& parts, const std::string& separator);
};
