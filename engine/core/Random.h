#pragma once

#include <random>

namespace engine {

// The generator that the game thread shares. It starts from the system's entropy; seed it to repeat a run.
inline std::mt19937& randomEngine() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// A whole number from `low` to `high`, both included.
inline int randomInt(int low, int high) {
    return std::uniform_int_distribution{low, high}(randomEngine());
}

// A number between `low` and `high`.
inline float randomReal(float low, float high) {
    return std::uniform_real_distribution{low, high}(randomEngine());
}

} // namespace engine
