#pragma once

#include <string>

// Digests and random identifiers. Safe on any thread.
class HashUtils {
public:
    // 32 lower-case hexadecimal digits.
    static std::string md5(const std::string& text);
    // Random hexadecimal digits from the system's random device.
    static std::string createHash(int length);
};
