/*
 * Splits, encodes, prints and checks text for the backend client. The three checks share isFreeOf
 * and grow stricter: a token may contain a colon, an external id may not, and an account id must
 * also be a plain file name unless it is empty.
 */
#include "backend/Text.h"

#include "utils/FileHelper.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace vyr {
namespace {

bool isFreeOf(std::string_view text, std::string_view forbidden) {
    return std::ranges::none_of(text, [&](char letter) {
        // Without the cast, UTF-8 bytes above 127 would be negative where char is signed, and
        // would count as control characters.
        return static_cast<unsigned char>(letter) < ' ' || forbidden.find(letter) != std::string_view::npos;
    });
}

} // namespace

std::vector<std::string> splitAny(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is npos; substr cuts the length to what is left, and the next
        // search finds nothing. With "," as separator, ",a,,b" gives "a" and "b".
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string percentEncode(std::string_view text) {
    // curl takes a length of 0 as a request to call strlen, which a view need not support.
    if (text.empty()) {
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> encoded{
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free};
    return encoded ? encoded.get() : "";
}

void print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

bool isSafeToken(std::string_view token) {
    return isFreeOf(token, "{}|");
}

bool isSafeExternalId(std::string_view id) {
    return isFreeOf(id, "{}|:");
}

bool isSafeAccountId(std::string_view id) {
    return id.empty() || (isSafeExternalId(id) && FileHelper::isPlainFileName(id));
}

} // namespace vyr
