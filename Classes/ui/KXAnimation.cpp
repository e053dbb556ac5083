#include "ui/KXAnimation.h"

#include "ui/KXStrings.h"

#include <unordered_map>
#include <vector>

namespace {

// The name that the pattern gives a number. A burst starts an animation for each bubble it takes, and
// formatting every name anew cost more than all the rest of such a frame, so each name is made once.
const std::string& frameName(const std::string& pattern, int number) {
    thread_local std::unordered_map<std::string, std::vector<std::string>> known;
    std::vector<std::string>& names = known[pattern];
    for (auto next = static_cast<int>(names.size()); next <= number; ++next) {
        names.push_back(KXStrings::StringWithFormat(pattern, next));
    }
    return names[static_cast<std::size_t>(number)];
}

} // namespace

engine::Animation* KXAnimation::createWithFrames(const std::string& pattern, int first, int last, float delay,
                                                 int loops) {
    auto* animation = engine::Animation::create(delay, loops);
    for (int number = first; number <= last; ++number) {
        if (number >= 0) {
            animation->addFrame(frameName(pattern, number));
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
