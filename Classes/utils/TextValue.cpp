/*
 * Logs the key whose text did not convert.
 */
#include "utils/TextValue.h"

#include "utils/Logger.h"

void TextValue::logInvalid(const char* tag, const std::string& key) {
    Logger::error(tag, "Invalid_argument [%s]", key.c_str());
}
