/*
 * Plays a series of frames on a sprite as an action, and keeps named animations for reuse. Animate
 * copies the frames and settings when it is built, so later changes to the Animation do not reach
 * it. Starting it picks the sprite, each update turns the elapsed fraction into a frame, and
 * stopping puts back the earlier picture if that was asked for.
 */
#include "engine/render/Animation.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace engine {

namespace {

// An action needs a duration; this many loops outlast any session.
constexpr int kEndlessLoops = 1'000'000;
// Keeps rounding from showing a frame one update late.
constexpr double kFrameTolerance = 1e-4;

class Animate : public CopyableAction<Animate> {
public:
    explicit Animate(const Animation& animation)
        : frames(animation.getFrames()),
          loops(animation.getLoops() < 0 ? kEndlessLoops : animation.getLoops()),
          restoresOriginal(animation.getRestoreOriginalFrame()) {
        // Four frames of 0.1 s in two loops last 0.8 s.
        duration = animation.getDelayPerFrame() * static_cast<float>(frames.size() * loops);
    }

    void startWithTarget(Node* node) override {
        Action::startWithTarget(node);
        sprite = dynamic_cast<Sprite*>(node);
        original = sprite && restoresOriginal ? sprite->getFrame() : nullptr;
        // Makes the first update set its frame, even when the action is started again.
        shown = nullptr;
    }

    void update(float t) override {
        const auto steps = static_cast<double>(frames.size() * loops);
        if (!sprite || steps == 0) {
            return;
        }
        // With four frames and two loops there are 8 steps: t = 0.625 gives step 5, which is frame
        // 1 of the second loop. At t = 1 the clamp holds step 7, the last frame, instead of
        // wrapping round to the first.
        const auto step = static_cast<size_t>(std::clamp(t * steps + kFrameTolerance, 0.0, steps - 1));
        SpriteFrame* frame = frames[step % frames.size()];
        if (std::exchange(shown, frame) != frame) {
            sprite->setFrame(frame);
        }
    }

    void stop() override {
        // Emptied as it is used, so a second stop() changes nothing.
        if (original) {
            sprite->setFrame(std::exchange(original, nullptr));
        }
    }

    ActionPtr reverse() const override {
        // The copy has its own list, so this action keeps its order. The copied playing state is
        // set anew by startWithTarget().
        auto backwards = makeRef<Animate>(*this);
        std::ranges::reverse(backwards->frames);
        return backwards;
    }

private:
    std::vector<Ref<SpriteFrame>> frames;
    int loops;
    bool restoresOriginal;
    Sprite* sprite = nullptr;
    SpriteFrame* shown = nullptr;
    Ref<SpriteFrame> original;
};

} // namespace

Animation* Animation::create(float delayPerFrame, int loops) {
    return make<Animation>(delayPerFrame, loops);
}

void Animation::addFrame(SpriteFrame* frame) {
    if (frame) {
        frames.emplace_back(frame);
    }
}

void Animation::addFrame(const std::string& frameName) {
    addFrame(SpriteFrameCache::getInstance().get(frameName));
}

void Animation::addFile(const std::string& pictureFile) {
    addFrame(SpriteFrame::fromFile(pictureFile));
}

AnimationCache& AnimationCache::getInstance() {
    static auto* instance = new AnimationCache;
    return *instance;
}

Animation* AnimationCache::find(const std::string& name) const {
    const auto known = animations.find(name);
    return known == animations.end() ? nullptr : known->second.get();
}

ActionPtr act::animate(const Animation* animation) {
    // A null animation becomes one without frames, which lasts no time and shows nothing.
    return makeRef<Animate>(animation ? *animation : Animation{0, 1});
}

} // namespace engine
