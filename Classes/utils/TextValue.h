#pragma once

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// How typed values are kept in maps of texts. Params and every settings store share these rules.
namespace TextValue {

using Map = std::map<std::string, std::string>;

// A bool is one character, of which only "0" is false. A number must fill the whole text and fit its type.
template <class T>
std::optional<T> parse(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string{text};
    } else if constexpr (std::is_same_v<T, bool>) {
        return text.size() == 1 ? std::optional{text != "0"} : std::nullopt;
    } else {
        if (text.starts_with('+') && !text.starts_with("+-")) {
            text.remove_prefix(1);
        }
        T number{};
        const char* const end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        return error == std::errc{} && stop == end ? std::optional{number} : std::nullopt;
    }
}

// A bool becomes "1" or "0"; a real number keeps six significant digits.
template <class T>
std::string format(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "1" : "0";
    } else if constexpr (std::is_floating_point_v<T>) {
        return fmt::format("{:g}", value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        return std::string{value};
    }
}

void logInvalid(const char* tag, const std::string& key);

// An absent key gives the fallback silently; a text that does not convert is logged under the tag first.
template <class T>
T get(const Map& map, const std::string& key, const T& fallback, const char* tag) {
    const auto entry = map.find(key);
    if (entry == map.end()) {
        return fallback;
    }
    if (auto value = parse<T>(entry->second)) {
        return *std::move(value);
    }
    logInvalid(tag, key);
    return fallback;
}

} // namespace TextValue
