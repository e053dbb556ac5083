/*
 * Follows a touch from its start to its end in one of two modes. In the touch mode the aim is the
 * direction from the launcher to the finger, corrected for the zone in which the touch began and
 * smoothed over the latest points. In the rotate mode drags add to a stored angle, and only a
 * short, still tap shoots. The delegate hears of the aim and the shot, and can keep a touch from
 * shooting by claiming its end. The field must be set before the first touch, since its size and
 * space are used from the start.
 */
#include "game/field/GPTouchController.h"

#include "engine/platform/Clock.h"
#include "engine/scene/Director.h"
#include "game/Media.h"
#include "game/field/GPCursor.h"
#include "game/field/GPField.h"
#include "state/GState.h"
#include "utils/GSettings.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// How far beside the field a finger may stray and still aim.
constexpr float kSideMargin = 64;
// Lifting the finger in this lowest part of the window takes the shot back.
constexpr float kCancelStrip = 1.0f / 50;
// How many older points are compared with the newest. It must stay below the size of the history,
// which is 10.
constexpr int kSmoothedPoints = 4;
// The share of each coordinate by which an older point may differ and still be averaged in.
constexpr float kTremble = 0.05f;

constexpr std::chrono::milliseconds kLongestTap{250};
constexpr float kNearVertical = 5;

} // namespace

GPTouchController* GPTouchController::create(Delegate* delegate) {
    return engine::create<GPTouchController>(delegate);
}

bool GPTouchController::init(Delegate* touchDelegate) {
    delegate = touchDelegate;
    movement = GSettings::getMovement() == 0 ? GPMovement::Touch : GPMovement::Rotate;
    lowZoneHeight = GState::getInstance()->isIPad() ? 50 : 100;
    tapDistance = winSize().height * 0.04f;
    // The window's size in points is its size in pixels, so the content scale plays no part here.
    turnFactor = 50.0f / winSize().at(1, 1);
    schedule(&GPTouchController::updateBuffer, 0.05f);
    listenForTouches(0, true);
    return true;
}

void GPTouchController::setMovement(GPMovement value) {
    movement = value;
    if (movement == GPMovement::Rotate) {
        // Turning goes on from where the cursor points, so a change of mode does not make the aim
        // jump.
        rotationAngle = field->getCursor()->getRotation();
    }
}

void GPTouchController::setAutoShoot(float seconds) {
    releaseBlocked = true;
    runAfter(seconds, [this] { releaseBlocked = false; });
}

bool GPTouchController::onTouchBegan(const Touch& touch) {
    const float x = field->convertToNodeSpace(touch.getLocation()).x;
    // Only the sideways position is tested, so a touch below the launcher is accepted and can
    // begin in the zone Below.
    if (!GState::getInstance()->isInGame() || x < 0 || x > field->getContentSize().width) {
        return false;
    }
    if (movement == GPMovement::Touch) {
        beginAiming(touch);
    } else {
        beginTurning(touch);
    }
    return true;
}

void GPTouchController::onTouchMoved(const Touch& touch) {
    if (!GState::getInstance()->isInGame()) {
        return;
    }
    if (movement == GPMovement::Touch) {
        aim(touch);
    } else {
        turn(touch);
    }
}

void GPTouchController::onTouchEnded(const Touch& touch) {
    if (!GState::getInstance()->isInGame()) {
        return;
    }
    // The delegate is asked in both modes and before any shot, because a touch that ends on
    // something it collects must not shoot.
    const bool collected = delegate->onTouchControllerEndedPosition(touch.getLocation());
    if (movement == GPMovement::Rotate) {
        if (!collected && !releaseBlocked && isTap(touch)) {
            delegate->onTouchControllerShoot(rotationAngle);
        }
        field->setCursorEnabled(true);
    } else if (!collected) {
        release(touch);
    }
}

void GPTouchController::beginAiming(const Touch& touch) {
    Vec2 point = convertToNodeSpace(touch.getLocation());
    // With a low zone of 100 and a field 640 wide, a touch at y -50 or lower is Below. At x 160
    // the floor is 50, so y 30 is Low and y 60 is High.
    if (point.y <= -lowZoneHeight / 2) {
        zone = Zone::Below;
    } else {
        zone = point.y < std::min(lowZoneHeight, getFloorAt(point.x)) ? Zone::Low : Zone::High;
    }
    // checkControllType leaves this flag alone in the low zone, so a touch there would otherwise
    // inherit it from the touch before.
    mirrored = false;
    checkControllType(point);

    if (delegate->onTouchControllerBeginPosition(touch.getLocation())) {
        return;
    }
    pushToBuffer(point, true);
    delegate->onTouchControllerMoved(getAngleTo(point));
    // A new touch ends the block at once, so after an automatic shot only the finger that was
    // already down is held back.
    releaseBlocked = false;
}

void GPTouchController::aim(const Touch& touch) {
    Vec2 point = convertToNodeSpace(touch.getLocation());
    if (!isInReach(point)) {
        field->setCursorEnabled(false);
        return;
    }
    if (!field->isBonusTouched()) {
        field->setCursorEnabled(true);
    }
    // Comes before the buffer, since it may raise the point to the floor and the history must hold
    // the raised one.
    checkControllType(point);
    pushToBuffer(point, false);
    delegate->onTouchControllerMoved(getAngleTo(getStablePoint()));
    delegate->onTouchControllerMovedPosition(touch.getLocation());
}

void GPTouchController::release(const Touch& touch) {
    Vec2 point = convertToNodeSpace(touch.getLocation());
    if (touch.getLocation().y < winSize().height * kCancelStrip || !isInReach(point)) {
        delegate->onTouchControllerCanceled();
        return;
    }
    // Called for the mirrored flag: the lifting point does not enter the buffer, and the shot
    // follows the points of the moves before it.
    checkControllType(point);
    if (!releaseBlocked) {
        delegate->onTouchControllerShoot(getAngleTo(getStablePoint()));
    }
}

bool GPTouchController::isInReach(Vec2 point) const {
    const Size size = field->getContentSize();
    const float height = point.y + getPositionY();
    return std::abs(point.x) <= size.width / 2 + kSideMargin && height >= 0 && height <= size.height;
}

// The lowest point to aim at is on a tent, which is highest over the launcher and touches down at the sides.
float GPTouchController::getFloorAt(float x) const {
    const float halfWidth = field->getContentSize().width / 2;
    // With a half width of 320 and a low zone of 100 the floor is 100 at the middle, 50 at x 160
    // and 0 at the sides.
    return lowZoneHeight * (halfWidth - std::abs(x)) / halfWidth;
}

void GPTouchController::checkControllType(Vec2& point) {
    if (zone != Zone::Low) {
        mirrored = point.y < 0;
    } else if (point.y < lowZoneHeight) {
        point.y = std::max(point.y, getFloorAt(point.x));
    }
}

float GPTouchController::getAngleTo(Vec2 point) const {
    float angle = media::headingOf(point) + 90;
    if (angle < 0) {
        angle += 360;
    }
    // A mirrored point lies below the launcher, at 180 to 360 degrees, so this brings it back
    // above. A finger at 225, down to the right, aims at 45, up to the left.
    return mirrored ? angle - 180 : angle;
}

void GPTouchController::beginTurning(const Touch& touch) {
    if (delegate->onTouchControllerBeginPosition(touch.getLocation())) {
        return;
    }
    touchStart = Clock::frameTime();
    moveCount = 0;
    // Otherwise the speed of the last drag would carry over into the first turn of this one.
    lastDelta = {0, 0};
    delegate->onTouchControllerMoved(rotationAngle);
}

void GPTouchController::turn(const Touch& touch) {
    // The first move makes up for the slack in which the device still took the touch for a tap.
    if (++moveCount == 1) {
        return;
    }
    delegate->onTouchControllerMovedPosition(touch.getLocation());
    if (field->isBonusTouched()) {
        return;
    }
    field->setCursorEnabled(true);

    // Dragging up turns toward the vertical from either side, and dies away as the aim gets there.
    Vec2 delta = touch.getDelta();
    if (std::abs(delta.x) <= std::abs(delta.y)) {
        // Right of the vertical the angle has to fall to reach 90, so an upward drag is negated
        // there: at 120 degrees a drag of 10 counts as -10, at 60 as 10.
        const float offVertical = rotationAngle - 90;
        if (offVertical > 0) {
            delta.y = -delta.y;
        }
        if (std::abs(offVertical) < kNearVertical) {
            // In a window 1000 high turnFactor.y is 0.05, so two degrees off the vertical a tenth
            // of the drag is left.
            delta.y *= std::abs(offVertical) * turnFactor.y;
        }
    }

    // A slow finger turns finely, a fast one more than in proportion.
    if (const float push = (delta.x + lastDelta.x + delta.y + lastDelta.y) / 4; push != 0) {
        // The push averages this move with the last one. In a window 800 wide turnFactor.x is
        // 0.0625, so a push of 4 turns by 2 degrees and a push of 16 by 16.
        const float turned = rotationAngle + push * std::sqrt(std::abs(push) * turnFactor.x);
        rotationAngle = std::clamp(turned, GPConfig::kFlattestAim, 180 - GPConfig::kFlattestAim);
        delegate->onTouchControllerMoved(rotationAngle);
    }
    // Kept as it was applied, negated and weakened, and not as the finger moved.
    lastDelta = delta;
}

bool GPTouchController::isTap(const Touch& touch) const {
    // Only the start and the end are compared, so a finger that strays and returns in time still
    // taps.
    const Vec2 drift = glm::abs(touch.getLocation() - touch.getStartLocation());
    return Clock::frameTime() - touchStart < kLongestTap && drift.x < tapDistance && drift.y < tapDistance;
}

void GPTouchController::pushToBuffer(Vec2 point, bool reset) {
    if (!historyReady) {
        return;
    }
    if (reset) {
        // Zeros stand for places not yet filled. Such a place differs from a point by the point's
        // whole length, never by less than a twentieth of it, so getStablePoint skips it.
        history.fill({0, 0});
    }
    std::shift_right(history.begin(), history.end(), 1);
    history.front() = point;
}

Vec2 GPTouchController::getStablePoint() const {
    Vec2 stable = history.front();
    for (int i = 1; i <= kSmoothedPoints; ++i) {
        const Vec2 drift = glm::abs(stable - history[i]);
        const Vec2 allowed = glm::abs(stable) * kTremble;
        // Both axes must be close. From (200, 400) the limits are 10 and 20, so (195, 390) is
        // averaged in to give (197.5, 395), with which the next point is compared. A point too far
        // off is skipped without ending the search.
        if (drift.x < allowed.x && drift.y < allowed.y) {
            stable = (stable + history[i]) / 2.0f;
        }
    }
    return stable;
}
