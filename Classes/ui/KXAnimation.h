#pragma once

#include "engine/render/Animation.h"

#include <string>

// Builds frame animations from a printf-style name, such as "bubble/ghost_%02d.png". Missing frames are
// skipped. Play the result with act::animate.
class KXAnimation {
public:
    // From the cached frames `first` to `last`. `loops` may be Animation::kForever.
    static engine::Animation* createWithFrames(const std::string& pattern, int first, int last, float delay,
                                               int loops);
    // From the cached frames 0 to count - 1.
    static engine::Animation* createWithFrames(const std::string& pattern, int count, float delay, int loops);
    // From the picture files 0 to count - 1, played once.
    static engine::Animation* create(const std::string& pattern, int count, float delay);
};
