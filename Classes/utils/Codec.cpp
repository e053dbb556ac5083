/*
 * Turns maps into percent-encoded text and back, and scrambles text by XOR with a key. The two
 * convert calls depend on the escaping: ':' and '|' inside a key or value are encoded, so the bare
 * ones are separators.
 */
#include "utils/Codec.h"

#include "engine/platform/Deployment.h"
#include "ui/KXStrings.h"

#include <array>
#include <charconv>
#include <limits>

namespace {

// '%', '+', ':' and '|' have to stay out of this set, since decode or convert gives each a
// meaning.
constexpr bool isPlain(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view{"-./_~"}.find(c) != std::string_view::npos;
}

constexpr auto kPlainBytes = [] {
    std::array<bool, std::numeric_limits<unsigned char>::max() + 1> plain{};
    for (std::size_t byte = 0; byte < plain.size(); ++byte) {
        plain[byte] = isPlain(static_cast<char>(byte));
    }
    return plain;
}();

bool staysUnescaped(char c) {
    // Without the cast, a byte above 127 would be a negative index where char is signed.
    return kPlainBytes[static_cast<unsigned char>(c)];
}

// Anything but a hexadecimal digit counts as 0.
int hexValue(char digit) {
    int value = 0;
    std::from_chars(&digit, &digit + 1, value, 16);
    return value;
}

// Appends the percent-encoded text. A player's whole profile is encoded at every save, which a level makes at
// each missed shot, so runs of plain characters go in whole.
void appendEncoded(const std::string& text, std::string& out) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    constexpr int kNibble = 4;
    constexpr unsigned kLowNibble = 0xF;
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (staysUnescaped(text[i])) {
            continue;
        }
        // For "a b", the space first flushes "a", then adds "%20"; the "b" goes in after the loop.
        out.append(text, plain, i - plain);
        const auto byte = static_cast<unsigned char>(text[i]);
        out += '%';
        out += kHexDigits[byte >> kNibble];
        out += kHexDigits[byte & kLowNibble];
        plain = i + 1;
    }
    out.append(text, plain);
}

} // namespace

std::string Codec::encode(const std::string& text) {
    std::string encoded;
    encoded.reserve(text.size());
    appendEncoded(text, encoded);
    return encoded;
}

std::string Codec::decode(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the sign; the end of "5%" is copied as it stands.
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
    std::size_t plainSize = text.size();
    for (const auto& [key, value] : map) {
        // The colon, and the bar before the entry.
        plainSize += key.size() + value.size() + 2;
    }
    // Short of the final length once something is escaped, since one byte then takes three.
    text.reserve(plainSize);
    for (const auto& [key, value] : map) {
        if (!text.empty()) {
            text += '|';
        }
        appendEncoded(key, text);
        text += ':';
        appendEncoded(value, text);
    }
}

void Codec::convert(const std::string& text, std::map<std::string, std::string>& map) {
    for (const auto& entry : KXStrings::SplitString(text, "|")) {
        const auto colon = entry.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        const auto values = KXStrings::SplitString(entry.substr(colon), ":");
        // Decoding waits until the splitting is done, or an escaped bar or colon would act as a
        // separator.
        map.try_emplace(decode(entry.substr(0, colon)), values.empty() ? "" : decode(values.front()));
    }
}

void Codec::transform(std::string& text) {
    const std::string& key = engine::deployment().scramblerKey;
    if (key.empty()) {
        return;
    }
    // The key's place is carried along rather than divided out, since every save scrambles the whole file.
    std::size_t place = 0;
    for (char& c : text) {
        // XOR with the same key byte undoes itself. The key starts anew at each call, so text has
        // to go through whole: a part taken from its middle could meet the wrong key bytes.
        c = static_cast<char>(c ^ key[place]);
        place = place + 1 == key.size() ? 0 : place + 1;
    }
}
