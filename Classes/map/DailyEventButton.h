#pragma once

#include "engine/scene/Node.h"

#include <functional>

class KXButton;

// The daily event's button on the map. It counts the day down, and leaves when that is over.
class DailyEventButton : public engine::Node {
public:
    static DailyEventButton* create() { return engine::create<DailyEventButton>(); }
    bool init();

    void setPriority(int value);
    int getPriority() const { return priority; }
    void setOnClick(std::function<void(DailyEventButton*)> function) { clickCallback = std::move(function); }
    void onClick();

private:
    int priority = 0;
    std::function<void(DailyEventButton*)> clickCallback;
    KXButton* button = nullptr;
};
