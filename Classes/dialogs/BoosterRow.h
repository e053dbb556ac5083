#pragma once

#include "engine/scene/Node.h"

#include <vector>

class PurchaseHelper;
class TZShopItem;

// The three boosters that a window offers before a level, drawn at random, those still for sale first. A tap
// buys one, or else opens the booster shop. Add it at the window's centre:
//
//     add(BoosterRow::create(*this));
class BoosterRow : public engine::Node {
public:
    // The buyer is the window, which outlives the row.
    static BoosterRow* create(PurchaseHelper& buyer);
    bool init(PurchaseHelper& window);

    // Draws three boosters anew.
    void loadOrbs();
    void onUpdateOrbs();
    void onClickBuyOrb(engine::Node* sender);

private:
    PurchaseHelper* buyer = nullptr;
    std::vector<TZShopItem*> cells;
};
