#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

// A version number, ordered by major, minor and build.
class AppVersion {
public:
    AppVersion() = default;
    explicit AppVersion(const std::string& text);

    // Reads "major.minor.build" up to the first part that is no number; the rest keep their values.
    void reset(const std::string& text);

    std::uint32_t getMajor() const { return numbers[0]; }
    std::uint32_t getMinor() const { return numbers[1]; }
    std::uint32_t getBuild() const { return numbers[2]; }
    bool empty() const { return *this == AppVersion{}; }
    // Zero-padded, as in "02.134.1457".
    std::string toString() const;

    auto operator<=>(const AppVersion&) const = default;

private:
    std::array<std::uint32_t, 3> numbers{};
};
