#pragma once

#include "ui/KXStrings.h"
#include "utils/TextValue.h"

#include <string>
#include <vector>

// The numbers between the separators, of which a run counts as one. None at all when any is not a T.
template <class T>
std::vector<T> parseNumberList(const std::string& text, const std::string& separators) {
    std::vector<T> numbers;
    for (const std::string& piece : KXStrings::SplitString(text, separators)) {
        const auto number = TextValue::parse<T>(piece);
        if (!number) {
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}
