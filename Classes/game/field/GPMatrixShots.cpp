// What a shot does to the grid: it touches a bubble, snaps into a cell, matches, and cuts bubbles loose.
#include "com/gcenter/Achivements.h"
#include "game/Dice.h"
#include "game/bubble/Bubble.h"
#include "game/field/GPMatrix.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

using namespace engine;

namespace {

constexpr int kSmallestBigFall = 25;
constexpr float kFallVelocity = 0.02f;
// Long enough for a black bomb always to get low enough to go off.
constexpr float kBombFallTime = 5;

bool hasRoom(const Bubble* cell) {
    return cell->isEmpty() || cell->isPassable();
}

} // namespace

bool GPMatrix::checkCollision(Bubble* shot, Vec2 worldPoint, bool probe) {
    const Vec2 point = convertToNodeSpace(worldPoint);
    const CellTile tile = pointToTile(point);
    if (tile.row >= rows) {
        return false;
    }
    shot->addFlightPath(tile);

    Bubble* touched = findTouched(tile, point);
    if (touched && !probe) {
        hitBubble = touched;
        handleTouch(shot, touched, tile);
    }
    return touched != nullptr;
}

Bubble* GPMatrix::findTouched(CellTile tile, Vec2 point) const {
    const auto isTouched = [point](const Bubble* bubble) {
        const Vec2 offset = bubble->getPosition() - point;
        return !bubble->isEmpty() && glm::dot(offset, offset) < Bubble::COLISION_SQUARED;
    };
    if (Bubble* own = getUnsafeBubble(tile.column, tile.row); isTouched(own)) {
        return own;
    }
    const Bubbles neighbours = getNeighbours(tile.column, tile.row);
    const auto first = std::ranges::find_if(neighbours, isTouched);
    return first == neighbours.end() ? nullptr : *first;
}

// Usually the touched bubble reacts first and the shot parks afterwards. The kinds that act on the shot as a
// part of the grid let it park first.
void GPMatrix::handleTouch(Bubble* shot, Bubble* touched, CellTile tile) {
    if (touched->isPassable()) {
        return;
    }
    const BubbleInfo info = shot->getInfo();
    const BubbleType kind = touched->getType();

    if (kind == BubbleType::Pandora && !touched->isBoosted()) {
        parkBubble(shot, tile);
        onHitPandora();
    } else if ((kind == BubbleType::BombRadius || kind == BubbleType::Chaotic) && !shot->isBoosted()) {
        touched->fireEvent(BubbleEvent::Hit, parkBubble(shot, tile), info);
    } else if (kind == BubbleType::Lightning) {
        Bubble* cell = parkBubble(shot, tile);
        touched->fireEvent(BubbleEvent::Hit, cell, info);
        if (cell && !cell->isEmpty()) {
            cell->fireEvent(BubbleEvent::Destroy);
        }
    } else if (kind == BubbleType::Rubber) {
        touched->fireEvent(BubbleEvent::Hit, shot, info);
        shot->fireEvent(BubbleEvent::LastRow);
    } else {
        touched->fireEvent(BubbleEvent::Hit, shot, info);
        parkBubble(shot, tile);
    }
}

// The tile's cell, or else the last one with room that the shot flew through. Null if none has room.
Bubble* GPMatrix::findFreeCell(const Bubble* shot, CellTile tile) const {
    if (Bubble* cell = getUnsafeBubble(tile.column, tile.row); hasRoom(cell)) {
        return cell;
    }
    const std::vector<CellTile>& path = shot->getFlightPath();
    for (auto earlier = path.rbegin(); earlier != path.rend(); ++earlier) {
        if (Bubble* cell = getUnsafeBubble(earlier->column, earlier->row); hasRoom(cell)) {
            return cell;
        }
    }
    return nullptr;
}

// A shot can come into the grid straight into a full cell, and then its path holds no room. It takes the cell
// with room beside the tile that is nearest to its centre; null if there is none.
Bubble* GPMatrix::findRoomBeside(const Bubble* shot, CellTile tile) const {
    const Vec2 centre = convertToNodeSpace(shot->getWorldPoint());
    const auto distance = [centre](const Bubble* cell) { return glm::distance(cell->getPosition(), centre); };
    Bubbles beside = getNeighboursCircle(tile.column, tile.row, 1);
    std::erase_if(beside, [](const Bubble* cell) { return !hasRoom(cell); });
    const auto nearest = std::ranges::min_element(beside, {}, distance);
    return nearest == beside.end() ? nullptr : *nearest;
}

Bubble* GPMatrix::parkBubble(Bubble* shot, CellTile tile) {
    if (shot->isEmpty()) {
        return nullptr;
    }
    Bubble* cell = findFreeCell(shot, tile);
    if (!cell) {
        cell = findRoomBeside(shot, tile);
    }
    const bool inLastRow = cell && tileOf(cell).row == rows - 1;
    // No bubble is ever parked over, boosted shot or not.
    if (!cell || (inLastRow && !shot->isBoosted())) {
        shot->fireEvent(BubbleEvent::LastRow);
        onMissMatch();
        // Lost or not, the shot may have set off a bomb.
        shouldUpdateBubbles = true;
        return nullptr;
    }

    cell->fireEvent(BubbleEvent::Park, shot);
    // A booster works in the last row, but leaves nothing there.
    if (inLastRow && !cell->isEmpty()) {
        cell->fireEvent(BubbleEvent::Destroy);
    }
    shot->makeEmpty();
    shot->setMotion(0, 0);
    shouldUpdatePosition = true;
    return cell;
}

void GPMatrix::findMatch(Bubble* start, BubbleColor color, Bubbles& group) const {
    std::unordered_set<const Bubble*> grouped{group.begin(), group.end()};
    addMatching(start, color, group, grouped);
}

// Depth first, so that the group's order is the order of the search. `grouped` holds what `group` does, since
// searching the group itself made a big burst take quadratic time.
void GPMatrix::addMatching(Bubble* start, BubbleColor color, Bubbles& group,
                           std::unordered_set<const Bubble*>& grouped) const {
    if (color == BubbleColor::None || !start->hasColor(color)) {
        return;
    }
    group.push_back(start);
    grouped.insert(start);
    for (Bubble* neighbour : getNeighbours(start)) {
        if (!neighbour->isPassable() && !grouped.contains(neighbour)) {
            addMatching(neighbour, color, group, grouped);
        }
    }
}

void GPMatrix::removeNotConnected() {
    for (Bubble* cell : cells) {
        cell->setConnected(false);
    }
    for (Bubble* root : getNeighboursColomn(0, 0)) {
        if (!root->isEmpty() && !root->isConnected()) {
            root->setConnected(true);
            updateConnection(root);
        }
    }

    int fallen = 0;
    for (Bubble* cell : cells) {
        if (!cell->isEmpty() && !cell->isConnected()) {
            cell->fireEvent(BubbleEvent::Fall);
            ++fallen;
        }
    }
    if (fallen >= kSmallestBigFall) {
        Achivements::getInstance()->activate(Feat::BigBurst, 0, true);
    }
}

void GPMatrix::updateConnection(Bubble* bubble) {
    Bubbles frontier{bubble};
    // The check reaches every bubble of the grid after each shot, so the neighbours share one list.
    Bubbles touching;
    while (!frontier.empty()) {
        const auto [column, row] = tileOf(frontier.back());
        frontier.pop_back();
        touching.clear();
        addCircle(touching, column, row, 1);
        for (Bubble* neighbour : touching) {
            if (!neighbour->isEmpty() && !neighbour->isConnected()) {
                neighbour->setConnected(true);
                frontier.push_back(neighbour);
            }
        }
    }
}

void GPMatrix::onFallBubble(Bubble* bubble, Vec2 worldPoint) {
    if (!delegate) {
        return;
    }
    // One roll decides it all: a bubble that starts fast has little time to reach the floor.
    const auto roll = static_cast<float>(dice::below(11));
    bubble->setMotion(roll / 10 - 0.5f, roll / 3 - 4);
    bubble->setVelocity(kFallVelocity);
    bubble->setFallingTime(bubble->hasType(BubbleType::Bomb) ? kBombFallTime : roll * 0.2f);
    bubble->switchState(StateId::Falling);
    delegate->onFallBubble(bubble, worldPoint);
}

void GPMatrix::onMissMatch() {
    if (delegate) {
        delegate->onMissMatch();
    }
}

void GPMatrix::onHitPandora() {
    if (delegate) {
        delegate->onHitPandora();
    }
}
