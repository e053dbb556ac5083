/*
 * Wraps the engine's calls for sprites, animations and sounds so that level code gets a finished
 * object from a single call. The animation helpers build on one another: a flicker is a loop with
 * a varied delay, and a loop repeats a single pass of frames forever.
 */
#include "game/Media.h"

#include "engine/render/SpriteBatch.h"
#include "game/Dice.h"
#include "ui/KXAnimation.h"
#include "utils/TZSound.h"

#include <cmath>

using namespace engine;

namespace media {

Sprite* sprite(const std::string& frameName) {
    Sprite* result = Sprite::create();
    result->setFrame(frameName);
    return result;
}

Sprite* spriteFromFile(const std::string& file) {
    Sprite* result = Sprite::create();
    result->setFile(file);
    return result;
}

Sprite* copyOf(const Sprite* original) {
    Sprite* result = Sprite::create();
    if (original) {
        result->setFrame(original->getFrame());
    }
    return result;
}

SpriteBatch* batch(const std::string& file) {
    auto* result = make<SpriteBatch>();
    result->init(file);
    return result;
}

Sprite* addCentered(Node* parent, const std::string& frameName, int z) {
    Sprite* child = sprite(frameName);
    // Uses the parent's size at this moment, so a later change of size does not move the child.
    child->setPosition(parent->getContentSize().center());
    parent->addChild(child, z);
    return child;
}

ActionPtr frames(const std::string& pattern, int count, float delay, bool restore, int loops) {
    Animation* animation = KXAnimation::createWithFrames(pattern, count, delay, loops);
    animation->setRestoreOriginalFrame(restore);
    return act::animate(animation);
}

ActionPtr loop(const std::string& pattern, int count, float delay, bool restore) {
    return act::forever(frames(pattern, count, delay, restore));
}

ActionPtr flicker(const std::string& pattern, int count) {
    // If the draw is 3, a frame lasts 0.08 s.
    return loop(pattern, count, 0.05f + static_cast<float>(whim::below(5)) / 100);
}

float headingOf(Vec2 direction) {
    // With x first, up is 0 and the angle grows clockwise: {1, 0} gives 90.
    return glm::degrees(std::atan2(direction.x, direction.y));
}

void stretch(Sprite* beam, Vec2 offset) {
    // Anchored at the bottom, the beam turns and grows from its own position.
    beam->setAnchorPoint(anchor::kBottom);
    beam->setRotation(headingOf(offset));
    // A blank sprite keeps its scale. Otherwise a beam 25 high with offset {30, 40} gets 50 / 25 =
    // 2.
    if (const float height = beam->getContentSize().height; height > 0) {
        beam->setScaleY(glm::length(offset) / height);
    }
}

void play(const std::string& soundFile) {
    TZSound::getInstance()->playEffect(soundFile);
}

} // namespace media
