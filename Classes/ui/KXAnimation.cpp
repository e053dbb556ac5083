#include "ui/KXAnimation.h"

#include "engine/render/SpriteFrameCache.h"
#include "ui/KXStrings.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// A frame that the pattern names, and the name.
struct NamedFrame {
    std::string name;
    engine::SpriteFrame* frame = nullptr;
};

// The frame that the pattern gives a number. A burst starts an animation for each bubble it takes, and
// making every name anew and looking it up cost more than all the rest of such a frame, so each is done
// once for as long as the cache keeps its frames. A missing frame is looked for, and reported, every time.
engine::SpriteFrame* frameOf(const std::string& pattern, int number) {
    thread_local std::unordered_map<std::string, std::vector<NamedFrame>> known;
    thread_local std::uint64_t knownVersion = 0;
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    if (std::exchange(knownVersion, cache.getVersion()) != cache.getVersion()) {
        for (auto& [unused, frames] : known) {
            for (NamedFrame& named : frames) {
                named.frame = nullptr;
            }
        }
    }
    std::vector<NamedFrame>& frames = known[pattern];
    for (auto next = static_cast<int>(frames.size()); next <= number; ++next) {
        frames.push_back({.name = KXStrings::StringWithFormat(pattern, next)});
    }
    NamedFrame& named = frames[static_cast<std::size_t>(number)];
    if (!named.frame) {
        named.frame = cache.get(named.name);
    }
    return named.frame;
}

} // namespace

engine::Animation* KXAnimation::createWithFrames(const std::string& pattern, int first, int last, float delay,
                                                 int loops) {
    auto* animation = engine::Animation::create(delay, loops);
    for (int number = first; number <= last; ++number) {
        if (number >= 0) {
            animation->addFrame(frameOf(pattern, number));
        } else {
            animation->addFrame(KXStrings::StringWithFormat(pattern, number));
        }
    }
    return animation;
}

engine::Animation* KXAnimation::createWithFrames(const std::string& pattern, int count, float delay,
                                                 int loops) {
    return createWithFrames(pattern, 0, count - 1, delay, loops);
}

engine::Animation* KXAnimation::create(const std::string& pattern, int count, float delay) {
    auto* animation = engine::Animation::create(delay);
    for (int number = 0; number < count; ++number) {
        animation->addFile(KXStrings::StringWithFormat(pattern, number));
    }
    return animation;
}
