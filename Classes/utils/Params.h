#pragma once

#include "utils/TextValue.h"

#include <map>
#include <string>

// An ordered map of texts that can be read and written as numbers and flags.
class Params : public std::map<std::string, std::string> {
public:
    using map::map;

    template <class T>
    T get(const std::string& key, const T& fallback) const {
        return TextValue::get(*this, key, fallback, "Params:get");
    }

    std::string get(const std::string& key, const char* fallback) const {
        return get<std::string>(key, fallback);
    }

    template <class T>
    void put(const std::string& key, const T& value) {
        insert_or_assign(key, TextValue::format(value));
    }
};
