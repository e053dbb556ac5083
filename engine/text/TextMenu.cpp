/*
 * Stacks labels in a column around the menu's origin and runs an item's callback when a touch is
 * released on it. The touch handlers share itemAt(), which finds the item under a touch, and
 * highlight(), which enlarges that item and resets the others. No pressed item is stored between
 * touches.
 */
#include "engine/text/TextMenu.h"

#include "engine/text/Label.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kPressedScale = 1.2f;

} // namespace

TextMenu* TextMenu::create(const std::string& font, float fontSize, float gap, int touchPriority) {
    return engine::create<TextMenu>(font, fontSize, gap, touchPriority);
}

bool TextMenu::init(const std::string& font, float fontSize, float itemGap, int touchPriority) {
    style = {.font = font, .fontSize = fontSize};
    gap = itemGap;
    setContentSize({});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    listenForTouches(touchPriority, true);
    return true;
}

Label* TextMenu::addItem(const std::string& text, Callback onTap) {
    Label* label = Label::create(text, style);
    addChild(label);
    items.push_back({label, std::move(onTap)});

    // Starting at minus one gap leaves n items with n - 1 gaps. Two items 20 high with a gap of 10
    // make 50, so top starts at 25 and the centres come to 15 and -15.
    float height = -gap;
    for (const Item& item : items) {
        height += item.label->getContentSize().height + gap;
    }
    float top = height / 2;
    for (const Item& item : items) {
        const float itemHeight = item.label->getContentSize().height;
        item.label->setPosition({0, top - itemHeight / 2});
        top -= itemHeight + gap;
    }
    return label;
}

bool TextMenu::onTouchBegan(const Touch& touch) {
    const Item* item = isShown() ? itemAt(touch) : nullptr;
    highlight(item);
    return item != nullptr;
}

void TextMenu::onTouchMoved(const Touch& touch) {
    highlight(itemAt(touch));
}

void TextMenu::onTouchEnded(const Touch& touch) {
    const Item* item = itemAt(touch);
    // The scale is reset before the callback runs. The item to run is the one under the release,
    // which need not be the one first pressed.
    highlight(nullptr);
    if (item) {
        item->onTap(item->label);
    }
}

void TextMenu::onTouchCancelled(const Touch&) {
    highlight(nullptr);
}

const TextMenu::Item* TextMenu::itemAt(const Touch& touch) const {
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    const auto hit = std::ranges::find_if(
        items, [point](const Item& item) { return item.label->getBoundingBox().contains(point); });
    return hit == items.end() ? nullptr : &*hit;
}

void TextMenu::highlight(const Item* pressed) {
    for (const Item& item : items) {
        // Items are told apart by address, so `pressed` must point into `items`; null resets them
        // all.
        item.label->setScale(&item == pressed ? kPressedScale : 1);
    }
}

} // namespace engine
