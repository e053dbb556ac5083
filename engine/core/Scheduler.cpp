#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Sixty steps of 1/60 s must count as a whole second, whichever way they were rounded.
constexpr double kRoundingSlack = 1e-5;

} // namespace

Scheduler& Scheduler::getInstance() {
    static auto* instance = new Scheduler;
    return *instance;
}

void Scheduler::add(Entry entry) {
    if (Entry* existing = find(entry.target, entry.key)) {
        existing->order = entry.order;
        existing->interval = entry.interval;
        existing->once = entry.once;
        return;
    }
    entries.push_back(std::make_unique<Entry>(std::move(entry)));
}

Scheduler::Entry* Scheduler::find(const Object* target, Key key) const {
    const auto found = std::ranges::find_if(
        entries, [&](const auto& entry) { return entry->target == target && entry->key == key; });
    return found == entries.end() ? nullptr : found->get();
}

void Scheduler::remove(const Object* target, Key key) {
    if (Entry* entry = find(target, key)) {
        retire(*entry);
    }
}

void Scheduler::unscheduleAll(const Object* target) {
    for (const auto& entry : entries) {
        if (entry->target == target) {
            retire(*entry);
        }
    }
}

void Scheduler::setPaused(const Object* target, bool paused) {
    for (const auto& entry : entries) {
        if (entry->target == target) {
            entry->paused = paused;
        }
    }
}

void Scheduler::update(float dt) {
    std::erase_if(entries, [](const auto& entry) { return !entry->target; });
    const auto byOrder = [](const auto& entry) { return entry->order; };
    if (!std::ranges::is_sorted(entries, {}, byOrder)) {
        std::ranges::stable_sort(entries, {}, byOrder);
    }
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        tick(*entries[i], dt);
    }
}

void Scheduler::tick(Entry& entry, float dt) {
    if (!entry.target || entry.paused) {
        return;
    }
    entry.elapsed += dt;
    if (entry.elapsed + kRoundingSlack < entry.interval) {
        return;
    }
    if (entry.once) {
        retire(entry);
    }
    entry.call(static_cast<float>(std::exchange(entry.elapsed, 0)));
}

// The target is often the caller, so it is let go only when the frame ends.
void Scheduler::retire(Entry& entry) {
    releaseAtEndOfFrame(entry.target);
}

void Scheduler::clear() {
    for (const auto& entry : entries) {
        retire(*entry);
    }
}

} // namespace engine
