/*
 * Shows a share of a sprite's picture by giving drawPart a rectangle in fractions of the whole,
 * worked out at each draw from the percentage and the direction.
 */
#include "engine/render/ProgressBar.h"

#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kFull = 100;

ProgressBar* withDirection(ProgressBar* bar, ProgressBar::Direction direction) {
    if (bar) {
        bar->setDirection(direction);
    }
    return bar;
}

} // namespace

ProgressBar* ProgressBar::create(const std::string& file, Direction direction) {
    return withDirection(engine::create<ProgressBar>(file), direction);
}

ProgressBar* ProgressBar::createWithFrame(const std::string& frameName, Direction direction) {
    return withDirection(engine::create<ProgressBar>(SpriteFrameCache::getInstance().get(frameName)),
                         direction);
}

void ProgressBar::setPercentage(float value) {
    // clamp would let NaN through, so that counts as empty.
    percentage = std::isnan(value) ? 0 : std::clamp(value, 0.0f, kFull);
}

void ProgressBar::draw() {
    // At 25 the share is 0.25: LeftToRight covers 0 to 0.25, and RightToLeft 0.75 to 1, so the
    // edge it grows from stays put. y counts from the bottom.
    const float share = percentage / kFull;
    switch (direction) {
    case Direction::LeftToRight: return drawPart({0, 0, share, 1});
    case Direction::RightToLeft: return drawPart({1 - share, 0, share, 1});
    case Direction::BottomToTop: return drawPart({0, 0, 1, share});
    case Direction::TopToBottom: return drawPart({0, 1 - share, 1, share});
    }
}

} // namespace engine
