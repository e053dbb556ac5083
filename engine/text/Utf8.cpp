/*
 * Converts between UTF-8 and code points through GLib, with decode() repairing its input by way of
 * makeValid() first.
 */
#include "engine/text/Utf8.h"

#include <glib.h>

#include <array>
#include <memory>

namespace engine::utf8 {

std::string makeValid(std::string_view text) {
    // An empty view may hold a null pointer, for which GLib would return null instead of a string.
    if (text.empty()) {
        return {};
    }
    const std::unique_ptr<char, decltype(&g_free)> valid{g_utf8_make_valid(text.data(), std::ssize(text)),
                                                         g_free};
    return valid.get();
}

std::u32string decode(std::string_view text) {
    const std::string valid = makeValid(text);
    std::u32string characters;
    // Stepping by character needs valid UTF-8, and stopping at the zero byte needs none inside the
    // text; makeValid() sees to both.
    for (const char* next = valid.c_str(); *next != '\0'; next = g_utf8_next_char(next)) {
        characters += static_cast<char32_t>(g_utf8_get_char(next));
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // GLib writes up to six bytes without a terminator and returns how many, so the length is
        // passed on.
        std::array<char, 6> bytes{};
        text.append(bytes.data(), g_unichar_to_utf8(character, bytes.data()));
    }
    return text;
}

} // namespace engine::utf8
