/*
 * Keeps a sideways list between its left end at offset 0 and a lower bound that is never positive,
 * and puts rows that take a touch priority ahead of the list as they come into view.
 */
#include "ui/KXLayerScrollHorizontal.h"

#include "engine/scene/Director.h"

namespace {

// How far a row's own touch handling is put ahead of the list's.
constexpr int kRowPriorityLead = 10;

} // namespace

KXLayerScrollHorizontal* KXLayerScrollHorizontal::create(engine::Size viewSize, engine::Size contentSize) {
    return engine::create<KXLayerScrollHorizontal>(viewSize, contentSize);
}

void KXLayerScrollHorizontal::resetContentLayerPosition() {
    velocity = 0;
    getContentLayer()->setPosition({0, 0});
}

// A content of 1000 in a view of 400 at scale 2 gives -300.
float KXLayerScrollHorizontal::minContentOffset() const {
    return (getContentSize().width - getContentLayer()->getContentSize().width) / engine::contentScale();
}

void KXLayerScrollHorizontal::willLoad(engine::Node& row) {
    if (auto* touchable = dynamic_cast<KXTouchPriorityProtocol*>(&row)) {
        touchable->setPriority(getPriority() - kRowPriorityLead);
    }
}
