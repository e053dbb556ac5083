#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// The whole text as a decimal integer.
std::optional<std::int64_t> toInteger(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
/// The bytes of a regular file.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Digests and random bytes come as lower-case hexadecimal.
std::string md5(std::string_view text);
std::string sha256(std::string_view text);
std::string randomHex(std::size_t bytes);
/// Compares in a time that does not tell where the texts differ.
bool isSameSecret(std::string_view a, std::string_view b);
std::optional<std::string> fromBase64(std::string_view text);

} // namespace server
