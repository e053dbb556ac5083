#include "utils/Codec.h"

#include "engine/platform/Deployment.h"
#include "ui/KXStrings.h"

#include <fmt/format.h>

#include <charconv>

namespace {

bool staysUnescaped(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view{"-./_~"}.find(c) != std::string_view::npos;
}

// Anything but a hexadecimal digit counts as 0.
int hexValue(char digit) {
    int value = 0;
    std::from_chars(&digit, &digit + 1, value, 16);
    return value;
}

} // namespace

std::string Codec::encode(const std::string& text) {
    std::string encoded;
    for (const char c : text) {
        if (staysUnescaped(c)) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string Codec::decode(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

void Codec::convert(const std::map<std::string, std::string>& map, std::string& text) {
    for (const auto& [key, value] : map) {
        if (!text.empty()) {
            text += '|';
        }
        text += encode(key) + ':' + encode(value);
    }
}

void Codec::convert(const std::string& text, std::map<std::string, std::string>& map) {
    for (const auto& entry : KXStrings::SplitString(text, "|")) {
        const auto colon = entry.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        const auto values = KXStrings::SplitString(entry.substr(colon), ":");
        map.try_emplace(decode(entry.substr(0, colon)), values.empty() ? "" : decode(values.front()));
    }
}

void Codec::transform(std::string& text) {
    const std::string& key = engine::deployment().scramblerKey;
    if (key.empty()) {
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>(text[i] ^ key[i % key.size()]);
    }
}
