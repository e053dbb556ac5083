#include "backend/JsonText.h"

#include <algorithm>

namespace vyr {
namespace {

// Parsing needs no stack, but copying and writing a value recurse. Real replies have about ten levels.
constexpr int kMaxDepth = 64;

bool nestsDeeperThan(const Json& value, int depth) {
    const auto isTooDeep = [depth](const Json& child) { return nestsDeeperThan(child, depth - 1); };
    return value.is_structured() && (depth == 0 || std::any_of(value.begin(), value.end(), isTooDeep));
}

} // namespace

Json readJson(const std::string& text) {
    Json value = Json::parse(text, nullptr, false);
    if (nestsDeeperThan(value, kMaxDepth)) {
        return Json::value_t::discarded;
    }
    return value;
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace vyr
