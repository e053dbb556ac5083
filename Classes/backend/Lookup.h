#pragma once

#include <algorithm>
#include <ranges>

namespace vyr {

// The first element whose key, read by the projection, equals the given one; null when there is none.
template <class Range, class Key, class Projection>
auto* findBy(Range& elements, const Key& key, Projection projection) {
    const auto found = std::ranges::find(elements, key, projection);
    return found == std::ranges::end(elements) ? nullptr : &*found;
}

// A copy of that element, or an empty record.
template <class Range, class Key, class Projection>
auto copyBy(const Range& elements, const Key& key, Projection projection) {
    const auto* found = findBy(elements, key, projection);
    return found ? *found : std::ranges::range_value_t<Range>();
}

} // namespace vyr
