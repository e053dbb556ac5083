#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Label;

// A column of texts that can be tapped, centred on the menu's position.
class TextMenu : public Layer {
public:
    // `gap` is the room between two items, in points.
    static TextMenu* create(const std::string& font, float fontSize, float gap, int touchPriority);

    bool init(const std::string& font, float fontSize, float itemGap, int touchPriority);

    // Appends an item at the bottom. Its label is the callback's sender.
    Label* addItem(const std::string& text, Callback onTap);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    struct Item {
        Ref<Node> label;
        Callback onTap;
    };

    const Item* itemAt(const Touch& touch) const;
    void highlight(const Item* pressed);

    TextStyle style;
    float gap = 0;
    std::vector<Item> items;
};

} // namespace engine
