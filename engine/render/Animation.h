#pragma once

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A series of frames that are shown for equally long. act::animate plays it on a sprite.
class Animation : public Object {
public:
    static constexpr int kForever = -1;

    static Animation* create(float delayPerFrame, int loops = 1);

    Animation(float delayPerFrame, int loops) : delay(delayPerFrame), loops(loops) {}

    // A null or missing frame is skipped.
    void addFrame(SpriteFrame* frame);
    void addFrame(const std::string& frameName);
    void addFile(const std::string& pictureFile);
    const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames; }

    void setDelayPerFrame(float seconds) { delay = seconds; }
    float getDelayPerFrame() const { return delay; }
    void setLoops(int count) { loops = count; }
    int getLoops() const { return loops; }
    // Whether the sprite gets its earlier picture back at the end. Off at first.
    void setRestoreOriginalFrame(bool value) { restoresOriginalFrame = value; }
    bool getRestoreOriginalFrame() const { return restoresOriginalFrame; }

private:
    std::vector<Ref<SpriteFrame>> frames;
    float delay;
    int loops;
    bool restoresOriginalFrame = false;
};

// Animations that are built once and played often, by name.
class AnimationCache {
public:
    static AnimationCache& getInstance();

    void add(const std::string& name, Animation* animation) { animations[name] = animation; }
    Animation* find(const std::string& name) const;
    void remove(const std::string& name) { animations.erase(name); }
    void clear() { animations.clear(); }

private:
    std::unordered_map<std::string, Ref<Animation>> animations;
};

namespace act {

// Plays the animation as it is now. On a node that is no sprite, or with no frames, only time passes.
ActionPtr animate(const Animation* animation);

} // namespace act

} // namespace engine
