#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vyr {

// The non-empty pieces between any of the separator characters.
std::vector<std::string> splitAny(std::string_view text, std::string_view separators);

// Escapes all but letters, digits and "-._~", so that the text stays one piece of an address.
std::string percentEncode(std::string_view text);

// Writes to standard output, in one piece so that the two threads do not mix their lines.
void print(const std::string& text);

// Ids and tokens come from outside and end up in header lines, in the separated fields of "users.bin" and
// "auth_v2.bin", and in file names. These say whether a text can go there unchanged.
bool isSafeToken(std::string_view token);
bool isSafeExternalId(std::string_view id);
bool isSafeAccountId(std::string_view id);

} // namespace vyr
