/*
 * Flies a firefly frame by frame to a randomly picked bubble, hits it and then removes the
 * firefly; a second kind of light jitters about inside a bubble. Each update picks a target, flies
 * one step or strikes. The target pointer decides which: while it is null, the next update
 * searches again. With nothing to pick, the firefly leaves its parent without a hit.
 */
#include "game/creatures/Firefly.h"

#include "game/Dice.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr char kFireflyFrame[] = "effects/firefly.png";
constexpr float kFireflyScale = 1.5f;
// About 26.5 units, squared to spare a root. That is well above the step of 9, so the firefly
// can't jump over its goal, and normalize never gets a zero vector.
constexpr float kHitDistanceSquared = 700;
constexpr float kParticleDamping = 0.98f;

} // namespace

Firefly* Firefly::create() {
    return engine::create<Firefly>();
}

bool Firefly::init() {
    setFrame(kFireflyFrame);
    setScale(kFireflyScale);
    scheduleUpdate();
    return true;
}

void Firefly::update(float /*dt*/) {
    if (!target || target->isEmpty()) {
        target = findTarget();
        if (!target) {
            removeFromParent();
            return;
        }
        targetPoint = getParent()->convertToNodeSpace(target->getWorldPoint());
    }

    const Vec2 way = targetPoint - getPosition();
    if (glm::dot(way, way) < kHitDistanceSquared) {
        strike();
    } else {
        setPosition(getPosition() + glm::normalize(way) * speed);
        leaveSpark();
    }
}

Bubble* Firefly::findTarget() {
    Bubbles candidates = running::grid().getBubbles(true);
    std::erase_if(candidates, [](const Bubble* cell) { return !cell->canBeHitBy(BubbleType::Firefly); });
    return dice::pick(candidates);
}

// The target may have changed on the way. If it refuses, the firefly looks for another.
void Firefly::strike() {
    // Clearing the target first makes a refusal end in a new search at the next update.
    Bubble* victim = std::exchange(target, nullptr);
    if (victim->canBeHitBy(BubbleType::Firefly)) {
        victim->fireEvent(BubbleEvent::Hit, nullptr, {BubbleType::Firefly});
        running::grid().setShouldUpdateBubbles(true);
        removeFromParent();
    }
}

void Firefly::leaveSpark() {
    Sprite* spark = media::copyOf(this);
    spark->setPosition(getPosition());
    spark->setScale(kFireflyScale);
    spark->runAction(act::sequence(act::scaleTo(0.2f, 0), act::removeSelf()));
    getParent()->addChild(spark, getZOrder());
}

FireflyParticle* FireflyParticle::create() {
    return engine::create<FireflyParticle>();
}

bool FireflyParticle::init() {
    setFrame("firefly.png");
    setScale(1.2f);
    scheduleUpdate();
    return true;
}

// Each frame pulls it toward another point of the bubble's rim.
void FireflyParticle::update(float /*dt*/) {
    constexpr Vec2 kBox{Bubble::WIDTH, Bubble::HEIGTH};
    const float angle = 2 * std::numbers::pi_v<float> * whim::fraction();
    // The goals lie on an ellipse that stays half the light's size inside the box: with a box 60
    // wide and a light 10 wide, x would run from 5 to 55.
    const Vec2 room = kBox - getContentSize().at(1, 1);
    const Vec2 goal = (Vec2{std::cos(angle), std::sin(angle)} * room + kBox) / 2.0f;
    velocity = (velocity + (goal - getPosition()) / inertia) * kParticleDamping;
    setPosition(getPosition() + velocity);
}
