/*
 * Produces the damaged inputs of the fuzz tests from lists of intact texts. A call to mutate
 * copies one seed and applies a few random changes, some of which borrow pieces from the other
 * seeds. All choices come from one generator, so the same seed and the same order of calls give
 * the same inputs; an extra draw anywhere shifts all that follow.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

// A long hunt: TEZMO_FUZZ_INPUTS=10000 test-fuzz --gtest_random_seed=7
namespace test {

using Texts = std::vector<std::string>;

inline constexpr int kUsualInputs = 200;

// Damages a text as a disk, a network or an attacker might: flipped and stray bytes, cuts, repeats, and
// tokens that parsers of numbers, JSON, XML and paths stumble on.
class Mutator {
public:
    // The seed is the test runner's own flag, so a failing run is repeated by passing the same
    // value.
    explicit Mutator(unsigned seed = GTEST_FLAG_GET(random_seed)) : dice(seed) {}

    // Gives 0 to limit - 1, and 0 for an empty range, which avoids a division by zero. Indexing
    // with the result still needs a non-empty container.
    int below(std::size_t limit) { return limit == 0 ? 0 : static_cast<int>(dice() % limit); }

    // Where a format refuses any unknown character, stray bytes come mostly from the characters it knows.
    std::string letters;

    // Applies one to six changes. The list must not be empty, though a text in it may be.
    std::string mutate(const Texts& seeds) {
        std::string text = seeds[below(seeds.size())];
        for (int change = 1 + below(6); change > 0; --change) {
            apply(text, seeds);
        }
        return text;
    }

private:
    void apply(std::string& text, const Texts& seeds) {
        // The first token is built by length because the literal "\0" would become an empty
        // string. The order matters: the number case below picks by position.
        static const Texts tokens = {std::string(1, '\0'),
                                     "\xff",
                                     "\xc3",
                                     "{",
                                     "}",
                                     "[",
                                     "]",
                                     "\"",
                                     ":",
                                     ",",
                                     "<",
                                     ">",
                                     "/>",
                                     "&",
                                     "&#0;",
                                     "]]>",
                                     "-1",
                                     "0",
                                     "65535",
                                     "65536",
                                     "4294967296",
                                     "-9223372036854775809",
                                     "1e309",
                                     "NaN",
                                     "null",
                                     "true",
                                     "\"\"",
                                     "../",
                                     "/",
                                     "..",
                                     "|",
                                     "\\u0000",
                                     "\\ud800",
                                     "%",
                                     "%00"};
        // May equal the size, so that insertions can append; the cases that index the text check
        // for it.
        const std::size_t at = below(text.size() + 1);
        // From 1 to the rest of the text, but at most 64: with 10 bytes left, 1 to 10. At the very
        // end it is 1, which erase and substr cut to nothing.
        const std::size_t length =
            1 + below(std::min<std::size_t>(text.size() - std::min(at, text.size()), 64));
        switch (below(8)) {
        case 0:
            if (at < text.size()) {
                // Flips a single bit.
                text[at] = static_cast<char>(text[at] ^ (1 << below(8)));
            }
            break;
        case 1:
            if (at < text.size()) {
                text[at] = letters.empty() || below(8) == 0 ? static_cast<char>(dice())
                                                            : letters[below(letters.size())];
            }
            break;
        case 2: text.insert(at, tokens[below(tokens.size())]); break;
        case 3: text.erase(at, length); break;
        // Doubles a piece in place: "abcd" at 1 with length 2 becomes "abcbcd".
        case 4: text.insert(at, text.substr(at, length)); break;
        case 5: text.resize(at); break;
        case 6: {
            const std::string& other = seeds[below(seeds.size())];
            const std::size_t from = below(other.size());
            text.insert(at, other.substr(from, 1 + below(256)));
            break;
        }
        default:
            // A number changed into another, the likeliest damage to survive a checksum-free format.
            if (const std::size_t digit = text.find_first_of("0123456789", at); digit != std::string::npos) {
                // Without a later non-digit this is npos, and replace then runs to the end of the
                // text.
                const std::size_t end = text.find_first_not_of("0123456789", digit);
                // Positions 16 to 22 are the numbers from "-1" to "1e309".
                text.replace(digit, end - digit, tokens[16 + below(7)]);
            }
        }
    }

    std::mt19937 dice;
};

// How many inputs each test feeds the game.
inline int inputCount() {
    const char* wish = std::getenv("TEZMO_FUZZ_INPUTS");
    // A value that is no number makes stoi throw, which fails the test.
    return wish ? std::stoi(wish) : kUsualInputs;
}

} // namespace test
