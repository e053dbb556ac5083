/*
 * Keeps a ring of the last 120 frames' times for each named timer and draws each ring as a line.
 * Starting, stopping or setting a timer adds to the slot at sampleIndex, which all timers share.
 * The visit at the end of that path draws the graphs and moves the index on, so times recorded
 * after it belong to the next slot.
 */
#include "ui/KXProfiler.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "ui/KXDirectorNotificationNodeProxy.h"
#include "ui/Pictures.h"

using namespace engine;

namespace {

constexpr std::size_t kSamples = KXProfilingTimer::kSamples;

// In points at content scale 1.
constexpr Vec2 kGraphOrigin{20, 20};
constexpr float kWidthPerFrame = 8;
constexpr float kHeightPerMillisecond = 5;
constexpr float kLineWidth = 2;

} // namespace

KXProfiler* KXProfiler::sharedProfiler() {
    static KXProfiler* const instance = [] {
        using Proxy = KXDirectorNotificationNodeProxy;
        auto* profiler = new KXProfiler;
        Proxy::sharedDirectorNotificationNodeProxy()->addChild(profiler, Proxy::Mode::Visit);
        return profiler;
    }();
    return instance;
}

void KXProfiler::startTimer(const std::string& name, glm::vec4 color) {
    timerNamed(name, color).startTime = Clock::frameTime();
}

void KXProfiler::stopTimer(const std::string& name) {
    // An unknown name is ignored here, since a new timer needs the colour that only startTimer and
    // setTimer get.
    if (const auto found = timers.find(name); found != timers.end()) {
        const std::chrono::duration<float, std::milli> elapsed = Clock::frameTime() - found->second.startTime;
        found->second.samples[sampleIndex] += elapsed.count();
    }
}

void KXProfiler::setTimer(const std::string& name, glm::vec4 color, float milliseconds) {
    timerNamed(name, color).samples[sampleIndex] += milliseconds;
}

void KXProfiler::visit() {
    if (!drawEnabled) {
        return;
    }
    const std::size_t next = (sampleIndex + 1) % kSamples;
    for (auto& [name, timer] : timers) {
        drawGraph(timer);
        // The slot about to be filled still holds the time from 120 frames ago. Times are added to
        // it, so without this reset they would pile up on the old value.
        timer.samples[next] = 0;
    }
    sampleIndex = next;
}

KXProfilingTimer& KXProfiler::timerNamed(const std::string& name, glm::vec4 color) {
    // An existing timer is left untouched, samples included, and the given colour is then dropped.
    return timers.try_emplace(name, KXProfilingTimer{.color = color}).first->second;
}

void KXProfiler::drawGraph(const KXProfilingTimer& timer) const {
    std::array<Vec2, kSamples> points;
    for (std::size_t i = 0; i < kSamples; ++i) {
        // A sample of 4 ms lies 4 * 5 = 20 points above the graph's origin, so at y = 40 before
        // scaling.
        const Vec2 place{kWidthPerFrame * static_cast<float>(kSamples - 1 - i),
                         kHeightPerMillisecond * timer.samples[(i + sampleIndex) % kSamples]};
        points[i] = (kGraphOrigin + place) * contentScale();
    }
    const Rgba color = toRgba(timer.color);
    Renderer::getInstance().drawLineStrip(points, kLineWidth * contentScale(), {color.r, color.g, color.b},
                                          color.a);
}
