/*
 * Makes MD5 digests and random identifiers, both as lower-case hexadecimal text, without state
 * between calls.
 */
#include "utils/HashUtils.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

std::string HashUtils::md5(const std::string& text) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    // The padding keeps two digits for each byte, so 10 gives "0a" and 16 bytes always give 32
    // digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string HashUtils::createHash(int length) {
    constexpr std::string_view kAlphabet = "abcdef1234567890";

    std::random_device device{"/dev/urandom"};
    // Both bounds are inclusive, hence the last index.
    std::uniform_int_distribution<std::size_t> pick{0, kAlphabet.size() - 1};
    // A negative length gives an empty string.
    std::string hash(std::max(length, 0), '\0');
    std::ranges::generate(hash, [&] { return kAlphabet[pick(device)]; });
    return hash;
}
