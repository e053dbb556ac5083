#pragma once

#include "engine/scene/Node.h"

#include <functional>

class KXLabelTTF;

// The butterfly event's button on the map, with the time left. It leaves when the event does.
class ButterflyButton : public engine::Node {
public:
    static ButterflyButton* create() { return engine::create<ButterflyButton>(); }
    bool init();

    void setOnTouch(std::function<void()> function) { touchCallback = std::move(function); }
    void onTouchButton();
    void onUpdateTimer();

    void onEnter() override;

private:
    KXLabelTTF* timerLabel = nullptr;
    std::function<void()> touchCallback;
};
