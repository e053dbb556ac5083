#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <string>

// Lenient reading of JSON that comes from a package or a profile: what has the wrong type counts as absent.
namespace JsonFields {

using Value = nlohmann::json;

// Not an object when the text does not parse.
inline Value parse(const std::string& text) {
    return Value::parse(text, nullptr, false);
}

// Null when there is no such member.
inline const Value& member(const Value& object, const char* key) {
    static const Value absent;
    return object.contains(key) ? object[key] : absent;
}

inline std::string text(const Value& object, const char* key, const std::string& fallback = {}) {
    const Value& value = member(object, key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

// A number that does not fit a T is absent too.
template <std::integral T>
T integer(const Value& object, const char* key, T fallback = 0) {
    const Value& value = member(object, key);
    return value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>()) ? value.get<T>()
                                                                                    : fallback;
}

inline const Value& array(const Value& object, const char* key) {
    static const Value none = Value::array();
    const Value& value = member(object, key);
    return value.is_array() ? value : none;
}

} // namespace JsonFields
