/*
 * Draws the aiming line as stars that flow away from the cursor's foot, bounce off a side wall and
 * vanish above the height of the end point. Each star stores only its distance along the straight,
 * unbent line; placeStars() works out the visible position from that, the node's transform and the
 * end point. A change to the distances, the rotation or the end point therefore has to be followed
 * by placeStars(). The stars flow only while the cursor is visible.
 */
#include "game/field/GPCursor.h"

#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "game/Media.h"
#include "game/bubble/Bubble.h"
#include "game/field/GPConfig.h"

using namespace engine;

namespace {

constexpr float kFirstStar = 10;
constexpr float kStarSpacing = 50;
constexpr float kLineLength = 1010;
constexpr float kFlowSpeed = 100;

// One bounce: the point that lies as far inside a wall as the given one lies beyond it.
float reflect(float x) {
    // The walls stand one bubble radius inside the field's edges. A point 30 beyond the right one
    // comes back 30 inside it; a point too far out for a single bounce is returned unchanged.
    constexpr float kLeft = Bubble::RADIUS;
    constexpr float kRight = GPConfig::FIELD_WIDTH - Bubble::RADIUS;
    if (x < kLeft && x > kLeft - kRight) {
        return 2 * kLeft - x;
    }
    return x > kRight && x < 2 * kRight ? 2 * kRight - x : x;
}

} // namespace

GPCursor* GPCursor::create() {
    return engine::create<GPCursor>();
}

bool GPCursor::init() {
    setContentSize({10, 400});
    setAnchorPoint(anchor::kBottom);
    setIgnoreAnchorPointForPosition(false);
    setVisible(false);

    SpriteFrameCache::getInstance().addSheet("game/Design/game_design.plist");
    SpriteBatch* batch = media::batch("game/Design/game_design.png");
    addChild(batch);

    const float starScale = 2.5f * 0.6f * contentScale();
    const auto addStar = [batch](float size) {
        Sprite* sprite = media::sprite("game_cursor_star.png");
        sprite->setScale(size);
        batch->addChild(sprite);
        return sprite;
    };
    for (Star& star : stars) {
        star.sprite = addStar(starScale);
        star.glow = addStar(starScale / 2);
    }
    recalcultePositions();
    scheduleUpdate();
    return true;
}

void GPCursor::setEnabled(bool value) {
    enabled = value;
    if (enabled) {
        show();
    } else {
        setVisible(false);
    }
}

void GPCursor::show() {
    // A cursor already in view is left alone, so repeated calls don't start the fade again.
    if (!enabled || isVisible() || showLocked) {
        return;
    }
    setVisible(true);
    for (const Star& star : stars) {
        for (Sprite* sprite : {star.sprite, star.glow}) {
            sprite->stopAllActions();
            sprite->setOpacity(0);
            sprite->runAction(act::fadeTo(0.2f, kOpaque));
        }
    }
}

void GPCursor::setCursorColor(Color value) {
    for (const Star& star : stars) {
        star.sprite->setColor(value);
    }
}

void GPCursor::setRotation(float angle) {
    // The node's zero points straight up, so an angle of 90 is stored as 0. Only a new angle sets
    // the stars back to their starting distances; while the aim rests, the flow goes on.
    if (Node::getRotation() != angle - 90) {
        Node::setRotation(angle - 90);
        recalcultePositions();
    }
}

float GPCursor::getRotation() const {
    return Node::getRotation() + 90;
}

void GPCursor::setEndPoint(Vec2 point) {
    endPoint = point;
    placeStars();
}

void GPCursor::update(float dt) {
    if (!isVisible()) {
        return;
    }
    for (Star& star : stars) {
        star.distance += kFlowSpeed * dt;
        if (star.distance > kLineLength) {
            // Subtracting the length keeps the overshoot, and with it the spacing: 1012 becomes 2.
            star.distance -= kLineLength;
        }
    }
    placeStars();
}

void GPCursor::recalcultePositions() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i].distance = kFirstStar + kStarSpacing * static_cast<float>(i);
    }
    placeStars();
}

void GPCursor::placeStars() {
    const Affine& toField = getNodeToParentTransform();
    const Affine fromField = toField.inverse();
    const float axis = getContentSize().width / 2;
    for (const Star& star : stars) {
        Vec2 point = toField.apply(Vec2{axis, star.distance});
        // Mirroring is done in the field's space, where the walls are vertical. The result is then
        // converted back, because the sprites live in the cursor's rotated space.
        point.x = reflect(point.x);
        for (Sprite* sprite : {star.sprite, star.glow}) {
            sprite->setVisible(point.y <= endPoint.y);
            sprite->setPosition(fromField.apply(point));
        }
    }
}
