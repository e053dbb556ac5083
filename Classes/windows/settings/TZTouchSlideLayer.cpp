/*
 * Follows a touch that began inside the area and calls onStep each time it has travelled far
 * enough sideways, with the direction in the layer's own tag.
 */
#include "windows/settings/TZTouchSlideLayer.h"

#include "utils/TouchManager.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kStepsAcross = 5;
constexpr float kReachBelow = 1.2f;

} // namespace

void TZTouchSlideLayer::onEnter() {
    Layer::onEnter();
    listenForTouches(TouchManager::getInstance()->getCurrentTouchPriority(), false);
}

bool TZTouchSlideLayer::onTouchBegan(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    if (!contains(point)) {
        return false;
    }
    lastPoint = point;
    return true;
}

void TZTouchSlideLayer::onTouchMoved(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    const float travel = point.x - lastPoint.x;
    // Travel counts from the last step, so one long swipe makes several. A layer 700 wide steps
    // after more than 140.
    if (contains(point) && std::abs(travel) > getContentSize().width / kStepsAcross) {
        lastPoint = point;
        setTag(travel > 0 ? kPrevious : kNext);
        onStep(this);
    }
}

bool TZTouchSlideLayer::contains(Vec2 point) const {
    const Vec2 half = getContentSize().center();
    // The origin is the centre, and the area reaches a fifth further down: a height of 320 spans
    // -192 to 160.
    return Rect::between({-half.x, -half.y * kReachBelow}, half).contains(point);
}
