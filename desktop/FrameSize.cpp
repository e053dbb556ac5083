/*
 * Reads a size text into a landscape FrameSize, turning each malformed part into 0 so that a
 * single range check rejects bad syntax and bad sizes alike.
 */
#include "desktop/FrameSize.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace desktop {
namespace {

constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

// 0 for what is not a number.
int toNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // The whole text must be used up: "720p" stops at the p and gives 0. A number too large for an
    // int leaves the initial 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

} // namespace

FrameSize FrameSize::parse(std::string_view text) {
    const size_t cross = text.find('x');
    const int first = toNumber(text.substr(0, cross));
    const int second = cross == std::string_view::npos ? 0 : toNumber(text.substr(cross + 1));
    const FrameSize size{std::max(first, second), std::min(first, second)};
    // Sorted sides need only two tests: "720x1280" has become 1280 by 720.
    if (size.height < kShortestSide || size.width > kLongestSide) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a size: expected WxH, with sides from {} to {}", text, kShortestSide,
                        kLongestSide));
    }
    return size;
}

} // namespace desktop
