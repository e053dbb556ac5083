/*
 * Runs ten digit pictures through three visible rows, by moving topY down and stepping top back by
 * one digit whenever the lowest row has sunk out of sight.
 */
#include "windows/events/SlotReel.h"

#include "dialogs/Kit.h"

#include <fmt/format.h>

namespace {

constexpr int kDigitsShown = 3;

// Heights and speeds are in design pixels.
constexpr float kPitch = 85;
constexpr float kRestingTopY = 82;
constexpr float kHaltedTopY = 84;
// Out of sight, below the mask.
constexpr float kParkedY = -150;
constexpr float kCatchY = 4;

constexpr float kSlowestSpeed = 900;
constexpr float kBraking = 300;

} // namespace

SlotReel* SlotReel::create(int digit, float initialSpeed) {
    return engine::create<SlotReel>(digit, initialSpeed);
}

bool SlotReel::init(int digit, float initialSpeed) {
    target = digit;
    speed = initialSpeed;
    topY = kRestingTopY;
    for (int i = 0; i < kDigitCount; ++i) {
        pictures[i] =
            place(this, kit::sprite(fmt::format("DailyEvent/{}.png", i)), kit::kOrigin, {.scale = 0.6f});
    }
    layOut();
    return true;
}

void SlotReel::showTarget() {
    // The target belongs in the middle row, one below top. Adding 9 instead of subtracting 1 keeps
    // the index from going negative: target 0 gives top 9.
    top = (target + kDigitCount - 1) % kDigitCount;
    topY = kRestingTopY;
    stopped = true;
    layOut();
}

void SlotReel::spin(float dt, bool mayStop) {
    if (stopped) {
        return;
    }
    speed -= kBraking * dt;
    if (speed < kSlowestSpeed) {
        speed = kSlowestSpeed;
        // The middle digit sinks from 20 to -65 before the rows shift, and is caught once it is
        // below 4. A target that slips through in a long frame is caught on a later round.
        stopped = mayStop && getMiddleDigit() == target && topY - kPitch < kCatchY;
    }
    topY = stopped ? kHaltedTopY : topY - speed * dt;
    // A loop, since a long frame can cover several rows. A topY of 10 puts the third row at -160,
    // so top 3 becomes 2 and topY 95.
    while (topY - (kDigitsShown - 1) * kPitch < kParkedY) {
        top = (top + kDigitCount - 1) % kDigitCount;
        topY += kPitch;
    }
    layOut();
}

void SlotReel::layOut() {
    for (int row = 0; row < kDigitCount; ++row) {
        if (engine::Node* picture = pictures[(top + row) % kDigitCount]) {
            const float y = row < kDigitsShown ? topY - static_cast<float>(row) * kPitch : kParkedY;
            picture->setPositionY(kit::toPoints(y));
        }
    }
}
