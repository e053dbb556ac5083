#pragma once

#include "ui/KXControl.h"

#include <optional>
#include <string>

namespace engine {
class Sprite;
}

// A thumb on a horizontal track that is filled up to the thumb. Its value runs from 0 to 1.
class KXSlider : public KXControl {
public:
    static KXSlider* create();
    static KXSlider* create(const std::string& track, const std::string& bar, const std::string& thumb,
                            engine::Callback onChange);

    using KXControl::init;
    bool init(const std::string& trackFile, const std::string& barFile, const std::string& thumbFile,
              engine::Callback callback);

    // A value out of range counts as 0. Nothing is reported.
    void setValue(float newValue);
    float getValue() const { return value; }
    // Sends the thumb to the value.
    using KXControl::update;
    void update();
    void updateCallback() { report(onChange); }

    void onEnter() override;
    void onExit() override;
    void visit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    // Seconds that the thumb takes to reach a value that it was not dragged to.
    float moveDuration = 0.2f;

private:
    float usableLength() const;
    void follow(const engine::Touch& touch);
    void fillUpToThumb();

    engine::Callback onChange;
    engine::Ref<engine::Sprite> track;
    engine::Ref<engine::Sprite> bar;
    engine::Ref<engine::Sprite> thumb;
    engine::Size barSize;
    std::optional<float> lastBarPosition;
    float value = 0.5f;
    bool dragging = false;
};
