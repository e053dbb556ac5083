#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

// Replaces the bytes that are not UTF-8, and zero bytes, by U+FFFD.
std::string makeValid(std::string_view text);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

} // namespace engine::utf8
