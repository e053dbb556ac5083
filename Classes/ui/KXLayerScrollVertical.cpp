/*
 * Fits the shared scrolling to rows that hang below the origin, so the top of the list is the
 * lowest offset and moving down the list raises the content.
 */
#include "ui/KXLayerScrollVertical.h"

#include "engine/scene/Director.h"

KXLayerScrollVertical* KXLayerScrollVertical::create(engine::Size viewSize, engine::Size contentSize) {
    return engine::create<KXLayerScrollVertical>(viewSize, contentSize);
}

bool KXLayerScrollVertical::initWithDimensions(engine::Size viewSize, engine::Size contentSize) {
    if (!KXLayerScroll::init(viewSize, contentSize)) {
        return false;
    }
    resetContentLayerPosition();
    return true;
}

void KXLayerScrollVertical::resetContentLayerPosition() {
    velocity = 0;
    getContentLayer()->setPosition({0, minContentOffsetY()});
    updateItems();
}

void KXLayerScrollVertical::scrollToPosY(float dy) {
    // A glide that is still running goes on from this speed.
    velocity = dy;
    scrollBy(dy);
}

// With the origin at the view's upper edge the first row is at the top. A view of 600 and a
// content of 1000 at scale 2 allow offsets from 300 to 500.
float KXLayerScrollVertical::minContentOffsetY() const {
    return getContentSize().height / engine::contentScale();
}

float KXLayerScrollVertical::maxContentOffsetY() const {
    return getContentLayer()->getContentSize().height / engine::contentScale();
}
