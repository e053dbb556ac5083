#pragma once

#include "backend/records/ValueText.h"

#include <string>
#include <utility>

namespace vyr {

// A map of named text fields with typed access: a user's data, a level report, the body of a request.
class Property : public value::Map {
public:
    using value::Map::map;
    Property(value::Map values) : value::Map(std::move(values)) {}

    // T is a text, a flag or any number.
    template <class T>
    void put(const std::string& key, const T& value) {
        insert_or_assign(key, value::toText(value));
    }

    template <class T>
    void putIfAbsent(const std::string& key, const T& value) {
        try_emplace(key, value::toText(value));
    }

    template <class T>
    value::Result<T> get(const std::string& key, const T& fallback) const {
        return TextValue::get<value::Result<T>>(*this, key, fallback, "Property:get");
    }

    // One compact JSON object in which every value is a string, numbers included.
    std::string to_json() const;
};

} // namespace vyr
