/*
 * Draws the stock of lives as a glass of liquid, with a number or an infinity sign and a
 * countdown. Each refresh picks one of three supplies from the shop and the profile; the supply
 * and the numbers last shown let it skip redrawing what has not changed. Tilting works apart from
 * that: it turns the liquid by a smoothed gravity, and hands over to a settling action when the
 * device lies flat.
 */
#include "dialogs/LivesGlass.h"

#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "utils/TimeUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kColumn = 0.7f;
constexpr float kMiddle = 0.35f;
constexpr int kFull = 9;
// A glass for so few lives spreads them over the whole height.
constexpr int kSmallMaximum = 5;
// Nine levels spread over five lives: 3 lives give 5.4, cut to level 5. A full glass takes kFull
// instead.
constexpr double kLevelsPerLife = 1.8;

constexpr float kLyingFlat = 0.9f;
constexpr float kTiltSmoothing = 0.05f;
constexpr float kSteepestTilt = 45;
constexpr int kSettleTag = 3342;

// Blank if the frame is missing.
Sprite* part(const std::string& frameName) {
    Sprite* picture = kit::frame(frameName);
    // fillTo() and tilt() use the liquid unchecked, so a missing picture must still yield a
    // sprite.
    return picture ? picture : Sprite::create();
}

} // namespace

LivesGlass* LivesGlass::create(Size cornerSize, kit::Ink ink, float timerFontSize, int textZ) {
    return engine::create<LivesGlass>(cornerSize, ink, timerFontSize, textZ);
}

bool LivesGlass::init(Size cornerSize, kit::Ink ink, float timerFontSize, int textZ) {
    constexpr kit::Spot kSpot = kit::fraction(kColumn, kMiddle);
    setContentSize(cornerSize);
    // No pointer to this copy is kept, so it stays upright while the liquid turns over it.
    place(this, part("bottom_bar/lifes_0.png"), kSpot);
    liquid = place(this, part("bottom_bar/lifes_0.png"), kSpot);
    glass = place(this, part("bottom_bar/lifes_glass.png"), kSpot, kGlassZ);
    infinitySign = place(this, part("bottom_bar/lifes_infinity.png"), kSpot, {.z = textZ, .hidden = true});
    countLabel = place(this, kit::label("0", 38 * contentScale(), ink), kSpot, textZ);
    timerLabel =
        place(this, kit::label(TimeUtils::formatTime(0), timerFontSize * contentScale(), ink), kSpot, textZ);
    return true;
}

void LivesGlass::refresh() {
    // Once unlimited for good, the glass stays so and no longer asks the shop.
    if (supply == Supply::UnlimitedForGood ||
        UserShop::getInstance()->isPurchased(ProductId::IMMORTABILITY)) {
        return switchTo(Supply::UnlimitedForGood);
    }
    if (const std::int64_t seconds = UserProfile::getInstance()->getImmortalityTime(); seconds > 0) {
        switchTo(Supply::UnlimitedForNow);
        return timerLabel->setString(TimeUtils::formatTime(seconds));
    }
    switchTo(Supply::Counted);
    showCount();
}

void LivesGlass::switchTo(Supply next) {
    if (std::exchange(supply, next) == next) {
        return;
    }
    const bool counted = supply == Supply::Counted;
    countLabel->setVisible(counted);
    infinitySign->setVisible(!counted);
    if (counted) {
        // The unlimited look moved the timer and filled the glass, so showCount() must redraw even
        // if the numbers are the same.
        shownLives = -1;
        return;
    }
    const bool timed = supply == Supply::UnlimitedForNow;
    fillTo(kFull);
    infinitySign->setPosition(atHeight(timed ? 0.46f : 0.36f));
    timerLabel->setVisible(timed);
    timerLabel->setPosition(atHeight(0.28f));
}

void LivesGlass::showCount() {
    const UserProfile& profile = *UserProfile::getInstance();
    const int lives = profile.getLives();
    const int maximum = profile.getMaxLives();
    const bool waiting = lives < maximum;
    // The wait runs on while the numbers stand still, so its text is set before the early return.
    if (waiting) {
        timerLabel->setString(TimeUtils::formatTime(profile.getNextLifeTime()));
    }
    if (lives == shownLives && maximum == shownMaximum) {
        return;
    }
    shownLives = lives;
    shownMaximum = maximum;

    countLabel->setString(std::to_string(lives));
    countLabel->setPosition(atHeight(waiting ? 0.42f : kMiddle));
    timerLabel->setVisible(waiting);
    timerLabel->setPosition(atHeight(0.23f));
    if (lives == maximum) {
        fillTo(kFull);
    } else if (lives >= 0 && waiting) {
        fillTo(maximum > kSmallMaximum ? lives : static_cast<int>(lives * kLevelsPerLife));
    }
}

void LivesGlass::fillTo(int level) {
    liquid->setFrame(fmt::format("bottom_bar/lifes_{}.png", level));
}

void LivesGlass::tilt(Vec3 gravity) {
    if (std::abs(gravity.z) > kLyingFlat) {
        return settle();
    }
    // A settling action still running would fight the rotation set below.
    liquid->stopActionByTag(kSettleTag);
    const UserProfile& profile = *UserProfile::getInstance();
    if (profile.getLives() == 0 || profile.getLives() == profile.getMaxLives()) {
        return;
    }
    smoothedTilt = glm::mix(smoothedTilt, Vec2{gravity}, kTiltSmoothing);
    // Upright, gravity (0, -1) has an atan2 of -90 degrees and gives 0; (0.5, -0.87) has -60 and
    // gives -30.
    const float angle = -glm::degrees(std::atan2(smoothedTilt.y, smoothedTilt.x)) - 90;
    // Whole tenths of a degree, so that the noise of the sensor does not make it shiver.
    liquid->setRotation(std::clamp(std::trunc(angle * 10) / 10, -kSteepestTilt, kSteepestTilt));
}

void LivesGlass::settle() {
    if (liquid->getRotation() == 0) {
        return;
    }
    // Calls that come while the liquid settles reset the smoothing to upright, so the next tilt
    // starts from level.
    if (liquid->getActionByTag(kSettleTag)) {
        smoothedTilt = {0, -1};
    } else {
        liquid->runAction(act::tagged(kSettleTag, act::rotateTo(1, 0)));
    }
}

Vec2 LivesGlass::atHeight(float share) const {
    return getContentSize().at(kColumn, share);
}
