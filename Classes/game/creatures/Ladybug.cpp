/*
 * Flies a ladybug past a random point to a free cell, which it turns into a ladybug bubble of the
 * colour it carries. An update without a goal, or close to it, goes to arrive(), which chooses
 * what comes next: another point, landing or a search for a cell. When no cell is found, or the
 * grid has no Pandora bubbles left, destroy() hands the bubble to the grid to fall instead.
 */
#include "game/creatures/Ladybug.h"

#include "engine/scene/Director.h"
#include "game/Dice.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"

#include <algorithm>

using namespace engine;

namespace {

// More than the step of 9 per frame, so the ladybug can't overshoot its goal: from 25 away it
// moves to 16 and has arrived.
constexpr float kArrivalDistance = 20;
// The side of the square that it roams, and the height that it keeps above.
constexpr int kRange = 640;
constexpr int kLowestFlight = 200;

} // namespace

Ladybug* Ladybug::create(BubbleColor color) {
    return engine::create<Ladybug>(color);
}

bool Ladybug::init(BubbleColor carried) {
    setFrame("empty.png");
    setTag(kTag);
    bubbleColor = carried;

    Sprite* wings = media::addCentered(this, "bubble/ladybug_on_fly_wings.png", 0);
    wings->setOpacity(0);
    wings->runAction(media::cycle(act::fadeTo(0.2f, kOpaque), act::fadeTo(0.2f, 0)));
    Sprite* load = media::addCentered(this, bubbleFrameName(carried), 1);
    load->runAction(media::cycle(act::scaleTo(0.2f, 1, 0.8f), act::scaleTo(0.2f, 1, 1)));
    Sprite* insect = media::addCentered(this, "bubble/ladybug_on_fly.png", 2);
    insect->setPositionY(insect->getPositionY() + 2 / contentScale());

    scheduleUpdate();
    return true;
}

void Ladybug::update(float /*dt*/) {
    if (running::grid().getPandoraBubbles().empty()) {
        destroy();
    } else if (targetPoint && glm::distance(*targetPoint, getPosition()) >= kArrivalDistance) {
        flyToward(*targetPoint - getPosition());
    } else {
        arrive();
    }
}

void Ladybug::flyToward(Vec2 way) {
    setPosition(getPosition() + glm::normalize(way) * speed);
    // Turns by a fifth of the remaining angle each frame: from 0 toward 90 it goes to 18, then to
    // 32.4.
    setRotation(getRotation() + (media::headingOf(way) - getRotation()) / 5);
}

void Ladybug::arrive() {
    if (waypoints > 0) {
        --waypoints;
        targetPoint = getRandomPosition();
        return;
    }
    // The cell was free when chosen, but may have been filled or cut off during the flight. In
    // that case the search below runs again.
    if (target && isValid(target)) {
        target->switchType(BubbleType::Ladybug, bubbleColor);
        running::grid().setShouldUpdateBubbles(true);
        removeFromParent();
        return;
    }
    target = findTarget();
    if (target) {
        targetPoint = getParent()->convertToNodeSpace(target->getWorldPoint());
    } else {
        destroy();
    }
}

Bubble* Ladybug::findTarget() {
    const GPMatrix& grid = running::grid();
    Bubbles anchors = grid.getBubbles(BubbleFilter::kAny, true);
    while (!anchors.empty()) {
        // Taking the anchor out of the list lets the loop end once every visible bubble has been
        // tried.
        Bubbles around = grid.getNeighboursCircle(dice::take(anchors), 1);
        std::erase_if(around, [](const Bubble* cell) { return !cell->isEmpty(); });
        if (!around.empty()) {
            return dice::pick(around);
        }
    }
    return nullptr;
}

bool Ladybug::isValid(const Bubble* cell) {
    return cell->isEmpty() && !running::grid().getNeighbours(cell).empty();
}

Vec2 Ladybug::getRandomPosition() {
    const int x = dice::between(Bubble::WIDTH, kRange - Bubble::WIDTH);
    const int y = dice::between(kLowestFlight, kRange);
    return {x, y};
}

void Ladybug::destroy() {
    // The position has to be converted while the ladybug still has a parent.
    running::grid().onFallBubble(Bubble::create(BubbleType::Ladybug, bubbleColor, nullptr),
                                 getParent()->convertToWorldSpace(getPosition()));
    removeFromParent();
}
