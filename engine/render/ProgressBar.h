#pragma once

#include "engine/render/Sprite.h"

namespace engine {

// A sprite that shows only a share of its picture, from one edge on. It starts empty.
class ProgressBar : public Sprite {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Null when the picture or frame is missing.
    static ProgressBar* create(const std::string& file, Direction direction = Direction::LeftToRight);
    static ProgressBar* createWithFrame(const std::string& frameName,
                                        Direction direction = Direction::LeftToRight);

    void setDirection(Direction value) { direction = value; }
    // Limited to the range from 0 to 100.
    void setPercentage(float value);
    float getPercentage() const { return percentage; }

    void draw() override;

private:
    Direction direction = Direction::LeftToRight;
    float percentage = 0;
};

} // namespace engine
