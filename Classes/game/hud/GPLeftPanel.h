#pragma once

#include "game/bubble/BubbleColor.h"
#include "ui/KXButton.h"

#include <vector>

// The column to the left of the field: the count of freed pandoras, and the bottles that recolour the
// launcher's bubble.
class GPLeftPanel : public engine::Layer, public KXButtonProtocol {
public:
    static GPLeftPanel* create(engine::Size size);
    bool init(engine::Size size);

    void updatePandora(std::int16_t freed, std::int16_t total);
    void loadBottles(std::vector<BubbleColor> colors);
    // Fades the bottles in or out.
    void showBobbles(bool on);
    // Its origin is the lower left corner.
    engine::Rect getWorldRect() const { return getWorldBox(); }

    void onTouchBottle(engine::Node* button);
    void onApplyBottle(engine::Node* window);
    void onButtonPress(engine::Node* button) override;
    void onButtonRelease(engine::Node* button) override;
    // Keeps touches on the column from aiming.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    struct Bottle {
        engine::Node* frame = nullptr;
        KXButton* button = nullptr;
    };

    engine::Node* frameOf(const engine::Node* button) const;

    KXLabelTTF* goalLabel = nullptr;
    std::vector<Bottle> bottles;
    // Of the bottle that was touched last.
    BubbleColor bottleColor = BubbleColor::None;
    bool bottlesShown = true;
};
