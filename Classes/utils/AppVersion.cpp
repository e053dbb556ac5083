/*
 * Parses a dotted version into three numbers and prints them padded.
 */
#include "utils/AppVersion.h"

#include "ui/KXStrings.h"
#include "utils/TextValue.h"

#include <fmt/format.h>

AppVersion::AppVersion(const std::string& text) {
    // The numbers start at zero, so whatever the text lacks stays zero.
    reset(text);
}

void AppVersion::reset(const std::string& text) {
    const auto parts = KXStrings::SplitString(text, ".");
    if (parts.size() < numbers.size()) {
        return;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto number = TextValue::parse<std::uint32_t>(parts[i]);
        if (!number) {
            return;
        }
        numbers[i] = *number;
    }
}

std::string AppVersion::toString() const {
    return fmt::format("{0:02}.{1:02}.{2:04}", getMajor(), getMinor(), getBuild());
}
