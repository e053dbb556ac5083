#pragma once

#include "backend/JsonText.h"
#include "backend/storage/Storage.h"

namespace vyr {

// Nothing when the stored file is missing, is damaged or does not hold a T.
template <class T>
std::optional<T> loadJson(const std::string& fileName) {
    std::string text;
    return Storage::getInstance()->readData(fileName, text) ? convertJson<T>(readJson(text)) : std::nullopt;
}

inline bool saveJson(const std::string& fileName, const Json& value) {
    return Storage::getInstance()->saveData(fileName, writeJson(value));
}

} // namespace vyr
