// The steps of GPTutorial that show something in motion. Each goes on until the step ends.

#include "dialogs/Placement.h"
#include "game/Dice.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/field/GPCursor.h"
#include "game/tutorial/GPTutorial.h"
#include "game/tutorial/GPTutorialHand.h"
#include "game/tutorial/Steps.h"

#include <fmt/format.h>

#include <span>

using namespace engine;

namespace {

// A reward in the row that a step shows, so many bubbles from the row's start.
struct ShownReward {
    BubbleBonus bonus;
    float offset;
};

// Offsets in both tables run from 1 to 5, around the 3 where showRewards puts a hole six cells
// wide. A reward much beyond that range would stand outside the hole.
constexpr ShownReward kOneOfEach[] = {{BubbleBonus::Star, 1},
                                      {BubbleBonus::PandoraStar, 3},
                                      {BubbleBonus::Coins, 2.5f},
                                      {BubbleBonus::Shots, 5}};

// Sorted by offset, the eight stand 0.5 to 0.8 of a bubble apart. Each is scaled to a full cell's
// width, so neighbours overlap and the kinds mix.
constexpr ShownReward kTwoOfEach[] = {{BubbleBonus::Star, 1},        {BubbleBonus::Star, 2.5f},
                                      {BubbleBonus::PandoraStar, 2}, {BubbleBonus::PandoraStar, 3.5f},
                                      {BubbleBonus::Coins, 4.3f},    {BubbleBonus::Coins, 3},
                                      {BubbleBonus::Shots, 5},       {BubbleBonus::Shots, 1.5f}};

Rect cellRect(int column, int row) {
    return running::grid().getBubbleRect(column, row);
}

// One cell stands for all of them. Demos that measure in bubbles multiply by this, so their holes
// and paths grow and shrink with the grid.
float bubbleWidth() {
    return cellRect(7, 3).size.width;
}

Rect launcherRect() {
    return running::level().getNodeWorldRect(GPNodeId::Launcher);
}

// Counts in the bubble's own heights: for one 40 high with its origin at y 300, the result is y
// 220, with x unchanged.
Vec2 twoBubblesBelow(const Rect& bubble) {
    return bubble.origin - bubble.size.at(0, 2);
}

// Null when the frame gives no sprite, so callers test the result. One scale serves both
// directions and keeps the proportions: a picture 100 wide asked to be 40 gets 0.4.
Sprite* pictureOfWidth(const std::string& frameName, float width) {
    Sprite* picture = Sprite::createWithFrame(frameName);
    if (picture) {
        picture->setScale(width / picture->getContentSize().width);
    }
    return picture;
}

// The metal is drawn anew on each call, so two stars in the same row may differ. Shots have no
// picture of their own and take the default, a blue bubble.
std::string rewardFrame(BubbleBonus bonus) {
    const auto anyMetal = [] { return std::string{std::array{"bronze", "silver", "gold"}[whim::below(3)]}; };
    switch (bonus) {
    case BubbleBonus::Star: return fmt::format("reward/{}-star.png", anyMetal());
    case BubbleBonus::PandoraStar: return fmt::format("reward/{}-star-large.png", anyMetal());
    case BubbleBonus::Coins: return "reward/big-coin.png";
    default: return bubbleFrameName(BubbleColor::Blue);
    }
}

ActionPtr glideTo(float seconds, Vec2 point) {
    return act::ease(Ease::SineInOut, act::moveTo(seconds, point));
}

// The hand presses for as long as the action takes.
ActionPtr pressing(GPTutorialHand* hand, ActionPtr meanwhile) {
    // The release comes only after the whole action has run. If the hand leaves the scene before
    // that, GPTutorialHand::onExit lifts the touch instead.
    return act::sequence(act::call(hand, &GPTutorialHand::touchBegan), std::move(meanwhile),
                         act::call(hand, &GPTutorialHand::touchEnded));
}

} // namespace

// The shot starts two bubbles right of and below the wall point, flies to it and rebounds up to
// the right. With bubbles 40 wide and the wall at (100, 500), it goes from (180, 420) to (100,
// 500), then to (160, 534).
void GPTutorial::showBounce() {
    const Vec2 wall = cellRect(0, 6).origin;
    const float width = bubbleWidth();
    placeHole(wall, Size{5, 5} * width, {0.3f, 0.5f});

    const Vec2 start = wall + Vec2{2, -2} * width;
    if (Sprite* shot = place(content, pictureOfWidth(bubbleFrameName(BubbleColor::Blue), width))) {
        shot->setPosition(start);
        // After a second's rest the last move takes the shot back in a thousandth of a second, too
        // short to be seen as flight, and the round begins again.
        shot->runAction(media::cycle(act::moveTo(0.5f, wall),
                                     act::moveTo(0.3f, wall + Vec2{1.5f, 0.85f} * width), act::delay(1),
                                     act::moveTo(0.001f, start)));
    }
}

void GPTutorial::showRewards() {
    const bool few = tutorialId == lesson::kRewards;
    // The row is measured from this cell: offset counts cell widths to the right, and the -7 in
    // inRow goes seven cell heights down.
    const Rect cell = cellRect(8, few ? 10 : 6);
    const auto inRow = [&cell](float offset) { return cell.origin + cell.size.at(offset, -7); };

    placeHole(inRow(3), Size{6, 3} * cell.size.width);
    // The arrays differ in length and so in type. Naming the span on one side gives both branches
    // a common type.
    for (const ShownReward& reward : few ? std::span<const ShownReward>{kOneOfEach} : kTwoOfEach) {
        if (Sprite* picture = place(content, createBonusSprite(reward.bonus, cell.size.width))) {
            picture->setPosition(inRow(reward.offset));
        }
    }
}

// Two endless actions run on the sprite together, one on its scale and one on its position, so
// neither disturbs the other. Returns null if there is no picture.
Sprite* GPTutorial::createBonusSprite(BubbleBonus bonus, float width) {
    Sprite* picture = pictureOfWidth(rewardFrame(bonus), width);
    if (!picture) {
        return nullptr;
    }
    // The sprite is already scaled to the wanted width, so the pulse has to multiply that scale.
    // At 0.5 the width swings between 0.45 and 0.55 while the height stays at 0.5.
    const float scale = picture->getScale();
    picture->runAction(
        media::cycle(act::scaleTo(0.6f, scale * 0.9f, scale), act::scaleTo(0.6f, scale * 1.1f, scale)));
    // Each half of the bob draws its own duration, from 0.3 seconds up to about 0.5, when it is
    // built. Sprites therefore drift out of step, while the equal moves of 15 and -15 bring each
    // back to its start.
    const auto bob = [](float height) {
        return act::ease(Ease::SineInOut,
                         act::moveBy(0.3f + 0.2f * whim::fraction(), {0, height * contentScale()}));
    };
    picture->runAction(media::cycle(bob(15), bob(-15)));
    return picture;
}

void GPTutorial::showSwap() {
    const Rect launcher = launcherRect();
    const Rect next = running::level().getNodeWorldRect(GPNodeId::NextBubble);
    // The hand waits two bubble widths to the left of the next bubble and one launcher height
    // above it, then glides over and taps it.
    const Vec2 rest = next.origin + Vec2{-2 * next.size.width, launcher.size.height};
    GPTutorialHand* hand = addHand(rest);
    hand->runAction(media::cycle(act::delay(1), glideTo(1.5f, next.origin), act::delay(0.3f),
                                 pressing(hand, act::delay(0.3f)), act::delay(0.3f), glideTo(1.3f, rest)));

    // One long hole takes in both bubbles.
    const Vec2 between = launcher.origin - next.origin;
    // The size follows the distance between the bubbles. At a distance of 100 the hole is 70 by
    // 150, and the anchor at 0.8 leaves 120 of its length on one side of the launcher and 30 on
    // the other. The rotation then turns that length along the line between them.
    placeHole(launcher.origin, Size{0.7, 1.5} * glm::length(between), {0.5f, 0.8f});
    hole->setRotation(media::headingOf(between));
    liftPopup(1);
}

void GPTutorial::showDrag() {
    const Vec2 edge = cellRect(15, 6).origin;
    const float width = bubbleWidth();
    placeHole(edge, Size{7, 9} * width, {0.5f, 0.8f});
    popup->setPosition(girlPoint + popupSize.at(-0.15f, 0.8f));
    popupTail->setPositionX(popupSize.width * 0.2f * contentScale());

    // The drag runs level, from three bubbles left of the edge to three right of it, four bubbles
    // below the edge point.
    const Vec2 inside = edge + Vec2{-3, -4} * width;
    const Vec2 outside = edge + Vec2{3, -4} * width;
    GPTutorialHand* hand = addHand(inside);
    // The glide sits inside the press, so the touch is held all the way across and for 0.3 seconds
    // more. It is let go outside, and the hand returns without touching.
    hand->runAction(media::cycle(act::delay(1),
                                 pressing(hand, act::sequence(glideTo(1.5f, outside), act::delay(0.3f))),
                                 act::delay(0.3f), glideTo(1.3f, inside)));
    borrowAim();
}

void GPTutorial::showAimAbove() {
    showLauncher(11, {0.2f, 0.3f}, 7);
    swayAndShoot(twoBubblesBelow(cellRect(12, 5)), winSize().width / 8, 2.1f, 2.2f);
}

void GPTutorial::showAimBelow() {
    // The sway here is narrower than in showAimAbove: in a window 1000 wide the hand goes 50 to
    // each side instead of 125.
    showLauncher(12, {0.5f, 0.4f}, 6.5f);
    swayAndShoot(twoBubblesBelow(launcherRect()), winSize().width / 20, 2, 2);
}

void GPTutorial::showTapToShoot() {
    // Stays set until returnAim clears it, which undoScript calls for this step.
    running::field().getCursor()->showLocked = true;
    showLauncher(11, {0.2f, 0.3f}, 7);

    const Vec2 middle = twoBubblesBelow(cellRect(12, 10));
    const Vec2 reach{winSize().width / 10, 0};
    GPTutorialHand* hand = addHand(middle);
    // Builds a new action on each call, since the round needs two separate taps.
    const auto tap = [&] {
        return act::sequence(act::delay(0.5f), holdAndShoot(hand, 0.1f), act::delay(0.5f));
    };
    hand->runAction(media::cycle(glideTo(2.1f, middle - reach), tap(), glideTo(2.2f, middle + reach), tap(),
                                 glideTo(2.1f, middle - reach)));
}

// Opens a wide hole around the launcher, lifts the popup clear of it, and lets the hand aim.
void GPTutorial::showLauncher(float holeSize, Vec2 holeAnchor, float popupHeight) {
    // Hole and popup are both measured in launcher widths, so they keep their places around it at
    // any scale. Steps that come through here need returnAim at their end, because of borrowAim.
    const Rect launcher = launcherRect();
    placeHole(launcher.origin, Size{holeSize, holeSize} * launcher.size.width, holeAnchor);
    popup->setPosition(girlPoint + Vec2{2, popupHeight} * launcher.size.width);
    popupTail->setFlipX(false);
    borrowAim();
}

GPTutorialHand* GPTutorial::addHand(Vec2 point) {
    GPTutorialHand* hand = place(content, GPTutorialHand::create());
    // A new hand holds no touch, so setting its position here sends no move to the level.
    hand->setPosition(convertToNodeSpace(point));
    return hand;
}

void GPTutorial::swayAndShoot(Vec2 middle, float reach, float secondsLeft, float secondsRight) {
    GPTutorialHand* hand = addHand(middle);
    // Two cycles run on the hand at once. The sway takes 4 to 4.3 seconds, depending on the
    // caller, and the shooting round 10.3, so successive shots leave from different points of the
    // sway.
    hand->runAction(media::cycle(glideTo(secondsLeft, middle - Vec2{reach, 0}),
                                 glideTo(secondsRight, middle + Vec2{reach, 0})));
    hand->runAction(media::cycle(act::delay(2.5f), holdAndShoot(hand, 3), act::delay(2.1f),
                                 holdAndShoot(hand, 2.6f), act::delay(0.1f)));
}

ActionPtr GPTutorial::holdAndShoot(GPTutorialHand* hand, float seconds) {
    // The touch is lifted first and the shot painted after it, at the angle the cursor has at that
    // moment.
    return act::sequence(pressing(hand, act::delay(seconds)), act::call(this, &GPTutorial::shootBubble));
}

// The level takes no shot during a tutorial, so this one is only painted.
void GPTutorial::shootBubble() {
    GPField& field = running::field();
    const Rect launcher = launcherRect();
    const BubbleColor loaded = field.getCurrBubbleColor();

    // The barrel is an empty node turned to the aim, so the shot inside it only has to move along
    // the barrel's own y axis. A cursor at 90 degrees gives rotation 0, straight up.
    Node* barrel =
        place(content, Node::create(), {}, {.z = kit::kBehind, .rotation = field.getCursorDegree() - 90});
    barrel->setPosition(convertToNodeSpace(launcher.origin));
    const std::string frame = bubbleFrameName(loaded == BubbleColor::None ? BubbleColor::Blue : loaded);
    if (Sprite* shot = place(barrel, pictureOfWidth(frame, launcher.size.width))) {
        // The shot covers half the window's height in one second and fades during the second half
        // of it. The barrel's delay below matches that second, and its removal takes the shot
        // along.
        shot->runAction(act::moveBy(1, winSize().at(0, 0.5f)));
        shot->runAction(act::sequence(act::delay(0.5f), act::fadeTo(0.5f, 0)));
    }
    barrel->runAction(act::sequence(act::delay(1), act::removeSelf()));
    field.getCursor()->setEnabled(false);
}

// The hand aims by touch, whichever way the player prefers.
void GPTutorial::borrowAim() {
    GPTouchController* controller = running::field().getTouchController();
    // Call this once per step: a second call before returnAim would save Touch over the player's
    // own choice.
    savedMovement = controller->getMovement();
    controller->setMovement(GPMovement::Touch);
}

// Undoes borrowAim, and clears showLocked for every step that borrowed the aim, though only
// showTapToShoot sets it.
void GPTutorial::returnAim() {
    const GPField& field = running::field();
    field.getCursor()->showLocked = false;
    field.getTouchController()->setMovement(savedMovement);
    if (savedMovement == GPMovement::Touch) {
        field.getCursor()->setEnabled(false);
    }
}
