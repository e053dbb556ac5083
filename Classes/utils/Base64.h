#pragma once

#include <string>

std::string base64_encode(const char* bytes, unsigned length);
std::string base64_encode(const std::string& bytes);

// Decodes up to the padding or the first character outside the alphabet.
std::string base64_decode(const std::string& text);
