#pragma once

#include "ui/BaseButton.h"

#include <string>

// A BaseButton of two pictures, with a choice of ways to go down and come up.
class CustomButton : public BaseButton {
public:
    enum class AnimationTouchDown { Instant = 0, ElasticToScale = 1, ElasticGrow = 2, ElasticShrink = 3 };
    enum class AnimationTouchUp { Instant = 0, ElasticBack = 1 };
    // Where a picture comes from, and whether it is stretched to the button's size.
    enum class ButtonsType { File = 1, Frame = 2, SlicedFrame = 3, SlicedFile = 4 };

    static CustomButton* create();
    // Either picture may be null. A side of 0 is that of the larger picture.
    static CustomButton* create(engine::Node* normalSprite, engine::Node* pressedSprite, engine::Size size,
                                ButtonsType type);
    // An empty pressed name stands for the normal one.
    static CustomButton* create(const std::string& normalName, const std::string& pressedName,
                                engine::Size size, ButtonsType type);

    bool init();

    // An unknown code leaves its side as it is.
    void setAnimation(AnimationTouchDown down, AnimationTouchUp up);
    void setElasticScale(float scale) { elasticScale = scale; }
    void setCallback(std::function<void(CustomButton*)> handler);

private:
    void switchAtOnce(bool down);
    // The look that comes springs from the size of the one that goes to `scale`.
    void springTo(bool down, float scale);

    float elasticScale = 1;
};
