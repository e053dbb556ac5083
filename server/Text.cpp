/*
 * Converts between text, numbers, bytes and digests. Input that cannot be read gives an empty
 * optional, while a failure inside OpenSSL throws. Both digests run through one helper and differ
 * only in the algorithm they pass to it.
 */
#include "server/Text.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace server {

namespace {

std::string toHex(const std::vector<unsigned char>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string digest(const EVP_MD* kind, std::string_view text) {
    // The algorithm tells the size, so the length OpenSSL could report is not asked for: MD5 has
    // 16 bytes and gives 32 letters, SHA-256 has 32 and gives 64.
    std::vector<unsigned char> bytes(EVP_MD_get_size(kind));
    if (EVP_Digest(text.data(), text.size(), bytes.data(), nullptr, kind, nullptr) != 1) {
        throw std::runtime_error("cannot compute a digest");
    }
    return toHex(bytes);
}

} // namespace

std::optional<std::int64_t> toInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both checks are needed: "12a" yields 12 without an error but stops at the "a", while a
    // number beyond 64 bits ends in a range error. Empty text is an error too.
    return error == std::errc{} && stop == end ? std::optional{value} : std::nullopt;
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starts with one empty piece, so "" gives one piece and "a::b" gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::ifstream stream{file, std::ios::binary};
    if (!stream || !std::filesystem::is_regular_file(file, ignored)) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::string md5(std::string_view text) {
    return digest(EVP_md5(), text);
}

std::string sha256(std::string_view text) {
    return digest(EVP_sha256(), text);
}

std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("no source of randomness");
    }
    return toHex(random);
}

bool isSameSecret(std::string_view a, std::string_view b) {
    // The sizes come first because CRYPTO_memcmp reads the same number of bytes from both texts.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Each "=" at the end, up to two, takes one byte off the result: "TQ==" decodes to three bytes,
// loses two and leaves "M". Empty text decodes to length 0 and is refused like malformed text.
std::optional<std::string> fromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length <= 0) {
        return std::nullopt;
    }
    // OpenSSL decodes the padding too, as zero bytes.
    bytes.resize(length - text.ends_with("=") - text.ends_with("=="));
    return bytes;
}

} // namespace server
