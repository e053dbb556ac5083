#pragma once

#include <cstdlib>
#include <random>
#include <vector>

// The random choices of play. Nothing else draws on their generator, so a seed and the same shots always
// make the same game.
namespace dice {

inline std::mt19937& generator() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

inline void seed(unsigned value) {
    generator().seed(value);
}

// From 0 to count - 1.
inline int below(int count) {
    return static_cast<int>(generator()() % static_cast<unsigned>(count));
}

// Both bounds are included.
inline int between(int low, int high) {
    return low + below(high - low + 1);
}

// From 0 to 1.
inline float fraction() {
    return static_cast<float>(generator()()) / 0x1p32f;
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

// The random choices that only change how things look.
namespace whim {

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

} // namespace whim
