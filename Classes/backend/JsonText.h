#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace vyr {

using Json = nlohmann::json;

// Never throws: a text that is not JSON gives a discarded value.
Json readJson(const std::string& text);
// Compact. Bytes that are not UTF-8 become the replacement character.
std::string writeJson(const Json& value);

} // namespace vyr
