#pragma once

#include "engine/scene/Layer.h"
#include "state/shop/BusterType.h"

class BusterItem;
class KXLayerScrollVertical;

// The column to the right of the field: the pause button, and below it the boosters that are ready for use.
class GPRightPanel : public engine::Layer {
public:
    static GPRightPanel* create(engine::Size size);

    ~GPRightPanel() override;
    bool init(engine::Size size);

    void updateBusters();

    void onEnter() override;
    void onTouchSettings();
    // The button's tag is its booster's id.
    void onTouchBuster(engine::Node* button);
    void onBusterApply(const BusterType& type, bool announce);
    void onBusterActivate(const BusterType&) { updateBusters(); }

private:
    void addList(float height);
    engine::Node* makeCell(const BusterItem& item);
    engine::Node* findCell(BusterType type) const;
    void updateArrows();

    int touchPriority = 0;
    KXLayerScrollVertical* list = nullptr;
};
