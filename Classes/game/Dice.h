#pragma once

#include <cstdlib>
#include <vector>

// The random choices of play. They all draw on the C generator, so std::srand makes a level repeatable.
namespace dice {

// From 0 to count - 1.
inline int below(int count) {
    return std::rand() % count;
}

// From 0 to 1.
inline float fraction() {
    return static_cast<float>(std::rand()) / 0x1p31f;
}

// From -limit to limit.
inline float around(float limit) {
    return (2 * fraction() - 1) * limit;
}

// One of the items, or T{} when there is none.
template <typename T>
T pick(const std::vector<T>& items) {
    return items.empty() ? T{} : items[below(static_cast<int>(items.size()))];
}

// Takes one of the items out of the list, which must not be empty.
template <typename T>
T take(std::vector<T>& items) {
    const auto chosen = items.begin() + below(static_cast<int>(items.size()));
    const T item = *chosen;
    items.erase(chosen);
    return item;
}

} // namespace dice
