/*
 * Wraps OpenSSL's block calls, which write into a buffer of the caller's, so each string is sized
 * beforehand.
 */
#include "utils/Base64.h"

#include <openssl/evp.h>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string base64_encode(const char* bytes, unsigned length) {
    // Each started group of three bytes makes four digits: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // OpenSSL's closing zero byte lands on the string's own terminator.
    std::string text((std::size_t{length} + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(bytesOf(text), reinterpret_cast<const unsigned char*>(bytes), static_cast<int>(length));
    return text;
}

std::string base64_encode(const std::string& bytes) {
    return base64_encode(bytes.data(), static_cast<unsigned>(bytes.size()));
}

std::string base64_decode(const std::string& text) {
    std::string digits = text.substr(0, text.find_first_not_of(kAlphabet));
    // A digit holds six bits, so the three of "QUI" make 9 / 4 = 2 bytes.
    const std::size_t length = digits.size() * 3 / 4;

    // OpenSSL takes whole groups only, so the last one is filled up with zero bits and cut off again.
    digits.resize((digits.size() + 3) / 4 * 4, kAlphabet[0]);
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(bytesOf(bytes), bytesOf(digits), static_cast<int>(digits.size()));
    bytes.resize(length);
    return bytes;
}
