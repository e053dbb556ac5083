#include "backend/JsonText.h"

namespace vyr {

Json readJson(const std::string& text) {
    return Json::parse(text, nullptr, false);
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace vyr
