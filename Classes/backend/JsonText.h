#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace vyr {

using Json = nlohmann::json;

// Never throws: a text that is not JSON gives a discarded value.
Json readJson(const std::string& text);
// Compact. Bytes that are not UTF-8 become the replacement character.
std::string writeJson(const Json& value);

// Nothing when the value does not have the shape of a T.
template <class T>
std::optional<T> convertJson(const Json& value) {
    try {
        return value.get<T>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace vyr
