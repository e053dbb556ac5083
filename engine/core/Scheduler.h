#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Calls methods of objects every frame or at intervals, and keeps the objects alive while it does.
//
// A selector is a method that takes the elapsed seconds, or nothing. In each frame the updates run first, by
// ascending priority, then the timed selectors; equals keep the order in which they were scheduled. Anything
// may be scheduled or unscheduled from within a call; what is new first runs in the next frame.
class Scheduler {
public:
    static Scheduler& getInstance();

    // Calls target->update(dt) every frame. Scheduling it again only changes its priority.
    template <typename Target>
    void scheduleUpdate(Target* target, int priority = 0, bool paused = false) {
        add({.target = target,
             .call = [target](float dt) { target->update(dt); },
             .order = priority,
             .paused = paused});
    }

    // Calls the selector every `interval` seconds; 0 is every frame. Scheduling it again only changes that.
    template <typename Target, typename Selector>
    void schedule(Target* target, Selector selector, float interval = 0, bool paused = false) {
        add(timer(target, selector, interval, paused));
    }

    // Calls the selector once after `delay` seconds. Scheduling it again meanwhile only changes the delay.
    template <typename Target, typename Selector>
    void scheduleOnce(Target* target, Selector selector, float delay, bool paused = false) {
        Entry entry = timer(target, selector, delay, paused);
        entry.once = true;
        add(std::move(entry));
    }

    template <typename Selector>
    void unschedule(const Object* target, Selector selector) {
        remove(target, std::bit_cast<Key>(selector));
    }

    template <typename Selector>
    bool isScheduled(const Object* target, Selector selector) const {
        return find(target, std::bit_cast<Key>(selector)) != nullptr;
    }

    void unscheduleUpdate(const Object* target) { remove(target, kUpdateKey); }
    void unscheduleAll(const Object* target);
    void setPaused(const Object* target, bool paused);

    void update(float dt);
    void clear();

private:
    // The bits of a pointer to a method, which tell one selector from another.
    using Key = std::array<std::uintptr_t, 2>;
    static constexpr Key kUpdateKey{};
    static constexpr int64_t kAfterEveryUpdate = INT64_MAX;

    struct Entry {
        Ref<Object> target; // Null once unscheduled.
        Key key = kUpdateKey;
        std::function<void(float)> call;
        int64_t order = kAfterEveryUpdate;
        float interval = 0;
        double elapsed = 0;
        bool paused = false;
        bool once = false;
    };

    template <typename Target, typename Selector>
    static Entry timer(Target* target, Selector selector, float interval, bool paused) {
        const auto call = [target, selector]([[maybe_unused]] float dt) {
            if constexpr (std::invocable<Selector, Target*, float>) {
                std::invoke(selector, target, dt);
            } else {
                std::invoke(selector, target);
            }
        };
        return {.target = target,
                .key = std::bit_cast<Key>(selector),
                .call = call,
                .interval = interval,
                .paused = paused};
    }

    void add(Entry entry);
    void remove(const Object* target, Key key);
    Entry* find(const Object* target, Key key) const;
    static void tick(Entry& entry, float dt);
    static void retire(Entry& entry);

    // Held by pointer, so that an entry stays where it is while its call adds others.
    std::vector<std::unique_ptr<Entry>> entries;
};

} // namespace engine
