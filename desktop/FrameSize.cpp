#include "desktop/FrameSize.h"

#include <algorithm>
#include <charconv>

namespace desktop {
namespace {

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
    if (!isNumber || side < FrameSize::kShortestSide || side > FrameSize::kLongestSide) {
        return std::nullopt;
    }
    return side;
}

} // namespace

std::optional<FrameSize> FrameSize::parse(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const auto first = parseSide(text.substr(0, cross));
    const auto second = parseSide(text.substr(cross + 1));
    if (!first || !second) {
        return std::nullopt;
    }
    return FrameSize{std::max(*first, *second), std::min(*first, *second)};
}

} // namespace desktop
