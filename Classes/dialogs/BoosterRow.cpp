/*
 * Fills a row with randomly drawn boosters and handles taps on them. loadOrbs draws the types and
 * builds the cells, while a purchase update only refreshes the cells in place, so the offer does
 * not change under the player's finger. A tap goes to the buyer or to the shop.
 */
#include "dialogs/BoosterRow.h"

#include "dialogs/Kit.h"
#include "dialogs/StageConnection.h"
#include "dialogs/TZShopItem.h"
#include "engine/core/Random.h"
#include "state/shop/BusterManager.h"
#include "state/shop/PurchaseHelper.h"
#include "state/shop/UserShop.h"
#include "windows/shop/TZWindowShop.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kCellX[] = {-187, 0, 187};

// Those that can be bought, then those that are already owned, each in random order.
std::vector<BusterType> drawBoosters() {
    const BusterManager* boosters = BusterManager::getInstance();
    std::vector<BusterType> drawn;
    for (const BusterItem& item : boosters->getItems()) {
        if (boosters->isAvailable(item.getType())) {
            drawn.push_back(item.getType());
        }
    }
    std::ranges::shuffle(drawn, randomEngine());
    // Being stable, the partition keeps the shuffled order within both groups. With B and D for
    // sale, A, B, C, D becomes B, D, A, C.
    std::stable_partition(drawn.begin(), drawn.end(),
                          [boosters](BusterType type) { return boosters->canPurchase(type); });
    return drawn;
}

} // namespace

BoosterRow* BoosterRow::create(PurchaseHelper& buyer) {
    return engine::create<BoosterRow>(buyer);
}

bool BoosterRow::init(PurchaseHelper& window) {
    buyer = &window;
    loadOrbs();
    kit::listen(this, UserShop::nsUpdatePurchases, &BoosterRow::onUpdateOrbs);
    return true;
}

void BoosterRow::loadOrbs() {
    // The exchange empties the member first, so it never holds a cell that is being removed.
    for (TZShopItem* cell : std::exchange(cells, {})) {
        cell->removeFromParent();
    }
    std::vector<BusterType> types = drawBoosters();
    // Cuts or pads the draw to one type per position: of five types the last two are dropped, and
    // two types are followed by one None.
    types.resize(std::size(kCellX), BusterType::None);
    for (std::size_t index = 0; index < types.size(); ++index) {
        TZShopItem* cell = TZShopItem::create(types[index], {this, &BoosterRow::onClickBuyOrb});
        cells.push_back(place(this, cell, {kCellX[index], -70}, {.scale = 1.2f}));
    }
}

void BoosterRow::onUpdateOrbs() {
    for (TZShopItem* cell : cells) {
        cell->update();
    }
}

void BoosterRow::onClickBuyOrb(Node* sender) {
    kit::playClick();
    const auto* cell = dynamic_cast<TZShopItem*>(sender);
    // Asked again at the tap, since the booster may have been bought after the row was drawn.
    if (cell && BusterManager::getInstance()->canPurchase(cell->getBusterType())) {
        buyer->makePurchase(BusterManager::getProductId(cell->getBusterType()), /*currency=*/{},
                            /*discountId=*/{},
                            /*callback=*/{});
    } else {
        TZWindowShop::create(Callback{})->open();
    }
}
