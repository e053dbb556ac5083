#pragma once

#include "engine/text/PaintedNode.h"

#include <optional>

namespace engine {

class FormControl;

// The options of a choice, dropped down over the page.
class ChoiceList : public PaintedNode {
public:
    // It hangs below `box` as far as `room` allows; both are in the space of the node that it is added to.
    // The choice must outlive it.
    bool init(FormControl* choice, const Rect& box, const Rect& room);

    FormControl& getControl() const { return *control; }
    std::optional<size_t> optionAt(Vec2 worldPoint) const;

protected:
    void paint(Canvas& canvas) override;

private:
    FormControl* control = nullptr;
    float rowHeight = 0;
};

} // namespace engine
