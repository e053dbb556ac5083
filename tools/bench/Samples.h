/*
 * Collects measured values and answers with quantiles of them; time() feeds add() with a duration
 * from a steady clock.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// Measurements of one quantity.
class Samples {
public:
    void add(double value) { values.push_back(value); }

    // Adds the milliseconds that the work takes.
    void time(const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        add(std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count());
    }

    double median() { return quantile(0.5); }
    double p99() { return quantile(0.99); }
    double worst() { return quantile(1); }

private:
    // Picks a measured value without interpolating, its index rounded down: of 300 samples p99
    // takes index 296, since 0.99 * 299 = 296.01.
    double quantile(double share) {
        std::ranges::sort(values);
        return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
    }

    std::vector<double> values;
};

} // namespace bench
