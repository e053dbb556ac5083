#include "ui/KXAnimation.h"

#include "ui/KXStrings.h"

engine::Animation* KXAnimation::createWithFrames(const std::string& pattern, int first, int last, float delay,
                                                 int loops) {
    auto* animation = engine::Animation::create(delay, loops);
    for (int number = first; number <= last; ++number) {
        animation->addFrame(KXStrings::StringWithFormat(pattern, number));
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
