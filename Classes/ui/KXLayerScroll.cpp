/*
 * Drives a clipped list whose content layer slides along one axis. Touch handlers record the
 * velocity, and both the drag and the glide move the content through scrollBy(), which clamps the
 * offset and then has updateItems() load or unload the rows. The subclass supplies the range of
 * offsets, and init() must have made the content layer before any of this runs.
 */
#include "ui/KXLayerScroll.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "ui/DebugFrame.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// The share of its speed that a glide keeps from frame to frame, and the speed at which it ends.
constexpr float kGlideRetention = 0.9f;
// A release at speed 1.2 moves the content by 1.2 and then by 1.08, and ends there because the
// next speed, 0.972, is below the limit.
constexpr float kRestingSpeed = 1;

} // namespace

bool KXLayerScroll::init(Size viewSize, Size contentSize) {
    setContentSize(viewSize);
    setAnchorPoint(anchor::kBottomLeft);
    contentLayer = Layer::create();
    addChild(contentLayer);
    setContentLayerSize(contentSize);
    return KXControl::init();
}

void KXLayerScroll::addChildToContainer(Node* node, bool update) {
    contentLayer->addChild(node);
    if (update) {
        updateItems();
    }
}

void KXLayerScroll::removeAllChildsFromContainer(bool cleanup) {
    contentLayer->removeAllChildren(cleanup);
}

// Raising the size to the view's keeps the lower end of offsetRange() from passing the upper one,
// which std::clamp in scrollBy() requires. A content of 400 in a view of 600 becomes 600, and the
// list then cannot move.
void KXLayerScroll::setContentLayerSize(Size size) {
    if (axis == Axis::X) {
        size.width = std::max(size.width, getContentSize().width);
    } else {
        size.height = std::max(size.height, getContentSize().height);
    }
    contentLayer->setContentSize(size);
    updateItems();
}

void KXLayerScroll::updateItems() {
    const Rect visibleRect = getNodeToWorldTransform().apply(viewRect());
    // A copy, since a row may add or remove others as it loads.
    for (const auto& child : std::vector{contentLayer->getChildren()}) {
        auto* row = dynamic_cast<KXLayerScrollItemProtocol*>(child.get());
        if (!row) {
            continue;
        }
        if (row->checkIntersect(visibleRect)) {
            // Comes before onLoad(), so that a row already has what the subclass gives it, such as
            // a touch priority, when it builds its parts.
            willLoad(*child);
            row->onLoad();
        } else {
            row->onUnload();
        }
    }
}

void KXLayerScroll::setDebugMode(bool on) {
    showDebugFrame(*this, on ? std::optional{viewRect()} : std::nullopt);
}

void KXLayerScroll::onEnter() {
    setEnabled(true);
    KXControl::onEnter();
    updateItems();
}

void KXLayerScroll::onExit() {
    setEnabled(false);
    KXControl::onExit();
}

bool KXLayerScroll::onTouchBegan(const Touch& touch) {
    touchBegan = false;
    if (!acceptsTouches()) {
        return false;
    }
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    dragging = viewRect().contains(point);
    if (dragging) {
        touchBegan = true;
        // A glide that is still running finds the drag at its next frame and unschedules itself.
        velocity = 0;
        lastTouch = along(point);
    }
    return dragging;
}

void KXLayerScroll::onTouchMoved(const Touch& touch) {
    if (!dragging) {
        return;
    }
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    if (!viewRect().contains(point)) {
        // Leaving the view counts as a release and starts the glide; the real release then finds
        // no drag and does nothing.
        return onTouchEnded(touch);
    }
    velocity = along(point) - lastTouch;
    lastTouch = along(point);
    scrollBy(velocity);
}

void KXLayerScroll::onTouchEnded(const Touch&) {
    if (std::exchange(dragging, false)) {
        schedule(&KXLayerScroll::deaccelerateScrolling);
    }
}

void KXLayerScroll::drawWithChildren() {
    if (!clipping) {
        return KXControl::drawWithChildren();
    }
    Renderer& renderer = Renderer::getInstance();
    renderer.pushScissor(renderer.getTransform().apply(viewRect()));
    KXControl::drawWithChildren();
    renderer.popScissor();
}

bool KXLayerScroll::scrollBy(float distance) {
    const Range range = offsetRange();
    const float offset = std::clamp(along(contentLayer->getPosition()) + distance, range.min, range.max);
    if (axis == Axis::X) {
        contentLayer->setPositionX(offset);
    } else {
        contentLayer->setPositionY(offset);
    }
    updateItems();
    // The comparison can be exact because std::clamp returns the bound itself. With nothing to
    // scroll, both bounds are equal and a glide ends after one frame.
    return offset == range.min || offset == range.max;
}

Rect KXLayerScroll::viewRect() const {
    return {{0, 0}, getContentSize() / contentScale()};
}

void KXLayerScroll::deaccelerateScrolling() {
    if (!dragging) {
        const bool atEnd = scrollBy(velocity);
        velocity *= kGlideRetention;
        if (!atEnd && std::abs(velocity) > kRestingSpeed) {
            return;
        }
    }
    unschedule(&KXLayerScroll::deaccelerateScrolling);
}
