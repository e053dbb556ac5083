#pragma once

#include "engine/platform/Clock.h"
#include "engine/scene/Node.h"

#include <array>
#include <map>
#include <string>

// The milliseconds that one job took in each of the last frames.
struct KXProfilingTimer {
    static constexpr std::size_t kSamples = 120;

    // Red, green, blue and alpha, from 0 to 1.
    glm::vec4 color{0};
    engine::Clock::Duration startTime{};
    std::array<float, kSamples> samples{};
};

// A debugging aid that draws named timers as graphs over everything.
class KXProfiler : public engine::Node {
public:
    static KXProfiler* sharedProfiler();

    // A timer keeps the colour with which it was first named. Times within one frame add up.
    void startTimer(const std::string& name, glm::vec4 color);
    void stopTimer(const std::string& name);
    void setTimer(const std::string& name, glm::vec4 color, float milliseconds);
    void releaseTimer(const std::string& name) { timers.erase(name); }
    KXProfilingTimer& createTimerWithName(const std::string& name) { return timers[name] = {}; }

    void visit() override;

    bool drawEnabled = false;

private:
    KXProfilingTimer& timerNamed(const std::string& name, glm::vec4 color);
    void drawGraph(const KXProfilingTimer& timer) const;

    std::map<std::string, KXProfilingTimer> timers;
    std::size_t sampleIndex = 0;
};
