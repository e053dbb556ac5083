/*
 * Turns a fallen bubble into a reward and animates it. draw() picks the kind, points and picture,
 * and dress() puts them on the bubble. land() and sendToCounter() are static and work from the
 * bubble alone, so the bonus must already be set on it by the time it flies to a counter. The
 * table of looks affects pictures and label colours, not points.
 */
#include "game/brains/Reward.h"

#include "engine/scene/Director.h"
#include "game/Dice.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"
#include "ui/KXLabelTTF.h"
#include "utils/Fonts.h"

using namespace engine;

namespace {

// One row of the table; the two colours are for the floating points.
struct Look {
    const char* largeStar;
    const char* star;
    const char* present;
    Color text;
    Color outline;
};

constexpr std::array<Look, 3> kLooks{{
    {"reward/bronze-star-large.png",
     "reward/bronze-star.png",
     "reward/present_1.png",
     {245, 255, 245},
     {0, 245, 0}},
    {"reward/silver-star-large.png",
     "reward/bronze-star.png",
     "reward/present_2.png",
     {245, 255, 255},
     {0, 0, 255}},
    {"reward/gold-star-large.png",
     "reward/gold-star.png",
     "reward/present_3.png",
     {245, 245, 255},
     {245, 0, 245}},
}};

// The highest roll, of 0 to 100, that gives each reward. What is left gives a shot.
constexpr int kPresentRoll = 4;
constexpr int kStarRoll = 70;
constexpr int kCoinRoll = 90;

// Handed to getBonusPoints(), which gives the points of a star.
constexpr int kStarWeight = 1;
constexpr int kPandoraWeight = 3;

// The label starts tiny and faint, waits 0.5 seconds, rises and grows for 0.8, stays for 1.2 and
// fades for 0.5, which makes 3 seconds. It is then invisible but still attached.
KXLabelTTF* floatingPoints(int points, const Look& look) {
    auto* label = KXLabelTTF::create(std::to_string(points), Fonts::DEFAULT, Fonts::getSize(45), look.text,
                                     look.outline);
    label->setAnchorPoint(anchor::kBottom);
    label->setScale(0.1f * contentScale());
    label->setOpacity(20);
    label->contourMode = KXLabelTTF::ContourMode::AddAlpha;
    const auto rise =
        act::spawn(act::fadeIn(0.8f), act::moveBy(0.8f, {0, 65}), act::scaleTo(0.8f, contentScale()));
    label->runAction(act::sequence(act::delay(0.5f), act::ease(Ease::SineOut, rise), act::delay(1.2f),
                                   act::fadeOut(0.5f)));
    return label;
}

// A present flies to the coins, and both kinds of star to the score. A bonus without a counter
// gives the origin.
Vec2 counterOf(BubbleBonus bonus) {
    const GPCore& level = running::level();
    switch (bonus) {
    case BubbleBonus::Star:
    case BubbleBonus::PandoraStar: return level.getNodeWorldPosition(GPNodeId::Score);
    case BubbleBonus::Coins:
    case BubbleBonus::Present: return level.getNodeWorldPosition(GPNodeId::Coins);
    case BubbleBonus::Shots: return level.getNodeWorldPosition(GPNodeId::Shots);
    default: return {0, 0};
    }
}

} // namespace

Reward Reward::draw(BubbleType fallen) {
    const GPCore& level = running::level();
    const int look = whim::below(kLooks.size());
    // In an adventure, 0 to 4 gives a present, 5 to 70 a star, 71 to 90 coins and 91 to 100 a
    // shot. The roll is drawn even for a pandora, which ignores it.
    const int roll = dice::below(101);
    if (fallen == BubbleType::Pandora) {
        return {.bonus = BubbleBonus::PandoraStar,
                .points = level.getBonusPoints(kPandoraWeight),
                .picture = kLooks[look].largeStar,
                .look = look};
    }
    // Outside an adventure these low rolls fall through to the star below.
    if (roll <= kPresentRoll && level.isAdventure()) {
        return {.bonus = BubbleBonus::Present, .picture = kLooks[look].present};
    }
    if (roll <= kStarRoll) {
        return {.bonus = BubbleBonus::Star,
                .points = level.getBonusPoints(kStarWeight),
                .picture = kLooks[look].star,
                .look = look};
    }
    if (roll <= kCoinRoll) {
        return {.bonus = BubbleBonus::Coins, .picture = "reward/big-coin.png"};
    }
    // The added one moves the range from 0 up to 1, so that zero is never drawn as a colour.
    const BubbleColor color = toBubbleColor(dice::below(kBubbleColorCount) + 1);
    return {.bonus = BubbleBonus::Shots, .shotColor = color, .picture = bubbleFrameName(color)};
}

void Reward::dress(Bubble& bubble) const {
    bubble.remSecondSprite();
    bubble.remBusterSprite();
    // A new sprite, since the old one may be hidden or still play its kind's frames.
    bubble.setSprite(Bubble::Slot::Base, picture)->setZOrder(-1);
    // Coins, presents and shots carry no points and so get no label.
    if (points > 0) {
        bubble.setBonusLabel(floatingPoints(points, kLooks[look]));
    }
}

void Reward::land(Bubble& bubble) {
    bubble.setVelocity(0);
    bubble.setMotion(0, 0);
    // Up to 39 units above the boundary, so that rewards do not all hover at one height.
    bubble.setPositionY(GPConfig::FIELD_BOTTOM_BOUNDARY + static_cast<float>(whim::below(40)));

    if (Sprite* base = bubble.getBaseSprite()) {
        const auto bob = [](float height) {
            // Each call draws its own duration, so neighbouring rewards drift out of step.
            return act::ease(Ease::SineInOut, act::moveBy(0.3f + 0.2f * whim::fraction(), {0, height}));
        };
        const ActionPtr up = bob(15);
        // The same distance back, so the cycle does not carry the sprite away from its place.
        const ActionPtr down = bob(-15);
        base->runAction(media::cycle(up, down));
        base->runAction(media::cycle(act::scaleTo(0.6f, 0.9f, 1), act::scaleTo(0.6f, 1.1f, 1)));
    }
}

void Reward::sendToCounter(Bubble& bubble) {
    bubble.setBonusLabel(nullptr);
    if (Sprite* base = bubble.getBaseSprite()) {
        // Ends the endless hover and pulse from land(), which would otherwise fight with the new
        // scaling.
        base->stopAllActions();
        base->runAction(
            act::sequence(act::ease(Ease::SineIn, act::scaleTo(0.1f, 1.4f)), act::scaleTo(0.3f, 0.5f)));
    }
    // The counter's place is in world space, but the bubble moves in its parent's space, so it
    // needs a parent here.
    const Vec2 counter = bubble.getParent()->convertToNodeSpace(counterOf(bubble.getBonus()));
    // The flight ends after 0.5 seconds, 0.1 after the sprite has finished shrinking.
    bubble.runAction(
        act::sequence(act::delay(0.1f), act::ease(Ease::SineOut, act::jumpTo(0.4f, counter, 20, 1))));
}
