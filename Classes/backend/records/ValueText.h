#pragma once

#include "utils/TextValue.h"

#include <string>
#include <type_traits>

// The text forms of the typed values in a Property or a Settings store.
namespace vyr::value {

using Map = TextValue::Map;

// As everywhere in the game, but a real number keeps ten digits, so that a float reads back unchanged.
template <class T>
std::string toText(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return fmt::format("{:.10g}", static_cast<double>(value));
    } else {
        return TextValue::format(value);
    }
}

// What reading with a default of type T gives: a string literal asks for a string.
template <class T>
using Result = std::conditional_t<std::is_arithmetic_v<T>, T, std::string>;

} // namespace vyr::value
