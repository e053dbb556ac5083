/*
 * Builds one cell of the currency shop from a table row and the catalogue's product, and starts a
 * store purchase when it is tapped. Everything visible hangs on cellLayer, while a separate touch
 * area over it receives the taps and reports presses back for the animation. A timer switches the
 * cell on shortly after it is built. The outcome leaves as the cell's tag, followed by a call to
 * onResult.
 */
#include "windows/shop/TZWindowBuyItem.h"

#include "dialogs/TZPrice.h"
#include "dialogs/TZUnlimitedLivesMark.h"
#include "state/shop/UserShop.h"
#include "windows/shop/ShopKit.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace {

using enum BuyItemType;

// What a pack holds is the catalogue's to say.
struct Pack {
    BuyItemType type;
    const char* productId;
    const char* picture;
    float cellSide = 180;
    // The height of the ribbon on the best buy of each tab.
    std::optional<float> ribbonY = {};
};

// Rows are found by type, so their order is free. Fields left out take the defaults: Crystals1
// gets a side of 180 and no ribbon, while Bundle3 has a side of 230 and a ribbon at -135.
constexpr Pack kPacks[] = {
    {Crystals1, "crystals7", "Dialogs/Buy/cristal1.png"},
    {Crystals2, "crystals15", "Dialogs/Buy/cristal2.png"},
    {Crystals3, "crystals45", "Dialogs/Buy/cristal3.png"},
    {Crystals4, "crystals120", "Dialogs/Buy/cristal4.png"},
    {Crystals5, "crystals300", "Dialogs/Buy/cristal5.png"},
    {Crystals6, "crystals600", "Dialogs/Buy/cristal6.png", 180, -110},
    {Coins1, "gold12500", "Dialogs/Buy/coins1.png"},
    {Coins2, "gold27500", "Dialogs/Buy/coins2.png"},
    {Coins3, "gold57500", "Dialogs/Buy/coins3.png"},
    {Coins4, "gold100000", "Dialogs/Buy/coins4.png"},
    {Coins5, "gold160000", "Dialogs/Buy/coins5.png"},
    {Coins6, "gold300000", "Dialogs/Buy/coins6.png", 180, -110},
    {Bundle1, "crystals50coins10000", "Dialogs/Buy/package_1.png", 230},
    {Bundle2, "crystals100coins25000", "Dialogs/Buy/package_3.png", 230},
    {Bundle3, "crystals250coins50000", "Dialogs/Buy/package_2.png", 230, -135},
};

constexpr float kDeafSeconds = 0.5f;
constexpr float kPressSeconds = 0.2f;

} // namespace

TZWindowBuyItem* TZWindowBuyItem::create(BuyItemType type, Callback onResult) {
    return engine::create<TZWindowBuyItem>(type, std::move(onResult));
}

bool TZWindowBuyItem::init(BuyItemType type, Callback callback) {
    onResult = std::move(callback);
    shop::preloadPurchaseSound();
    setContentSize({});
    cellLayer = place(this, kit::group());

    const Pack* pack = std::ranges::find(kPacks, type, &Pack::type);
    // The end check comes first, because pack must not be read when no row matched. Returning true
    // keeps the cell as an empty placeholder with no touch area and an empty productId.
    if (pack == std::end(kPacks) || shop::firstPrice(pack->productId).empty()) {
        return true;
    }
    productId = pack->productId;
    const Product product = UserShop::getInstance()->getProduct(productId);
    const float side = pack->cellSide;

    place(cellLayer, kit::plate("Dialogs/Buy/item_background_yelow.png", {side, side}));
    art = place(cellLayer, kit::sprite(pack->picture), {0, -5});
    // The offset follows the size of the cell: a side of 180 puts the price at -93.6, and a side
    // of 230 at -119.6.
    place(cellLayer, TZPrice::create(TZPriceType::Money, shop::storePriceText(productId)),
          {0, -0.52f * side});
    addAmounts(product, side);
    if (pack->ribbonY) {
        addBestRibbon(*pack->ribbonY);
    }
    if (const auto seconds = product.getProperty<std::int64_t>("immortality", {}, 0); seconds > 0) {
        place(cellLayer, TZUnlimitedLivesMark::create(seconds), {78, 83}, kit::kAbovePlate);
    }

    // The touch area is a child of the cell itself and not of cellLayer, so the swelling on a
    // press does not change the area that takes touches.
    auto* touchArea = kit::hitArea({0.8f * side, side}, {this, &TZWindowBuyItem::onClickPurchase});
    touchArea->setDelegate(this);
    touchArea->setSwallowsTouches(true);
    place(this, touchArea, {0, -20}, kit::kFront);
    runAfter(kDeafSeconds, {this, &TZWindowBuyItem::onActiveControll});
    return true;
}

void TZWindowBuyItem::addAmounts(const Product& product, float cellSide) {
    // The amounts are compared as text. A currency that the product lacks reads as "0" and counts
    // as not sold.
    const std::string none = "0";
    const std::string coins = product.getProperty(Currency::COINS, {}, none);
    const std::string crystals = product.getProperty(Currency::CRYSTALS, {}, none);

    // A pack with both currencies gets two counts in opposite corners and its picture centred. A
    // pack with one gets a single count on a plate near the top, at 81 for a side of 180.
    if (coins != none && crystals != none) {
        place(cellLayer, kit::lightLabel(coins, 36, {.shadowSize = 0.7f}), {55, -75}, kit::kFront);
        place(cellLayer, kit::lightLabel(crystals, 36, {.shadowSize = 0.7f}), {-50, 75}, kit::kFront);
        place(cellLayer, kit::sprite("Dialogs/Buy/percent_background.png"), {68, 72});
        if (art) {
            art->setPosition({0, 0});
        }
    } else if (coins != none || crystals != none) {
        const kit::Spot top{0, 0.45f * cellSide};
        place(cellLayer, kit::plate("Dialogs/Buy/item_count_bg_brown.png", {150, 50}), top, kit::kAbovePlate);
        place(cellLayer, kit::lightLabel(coins != none ? coins : crystals, 36, {.shadowSize = 0.8f}), top,
              kit::kFront);
    }
}

void TZWindowBuyItem::addBestRibbon(float y) {
    auto* ribbon =
        place(cellLayer, kit::sprite("Dialogs/Buy/ribbon_for_best.png"), {-2.8f, y}, kit::kAbovePlate);
    place(ribbon, kit::lightLabel(kit::popupTexts("pop_BUY_SET_bubbles")["best"], 32),
          kit::fraction(0.5f, 0).moved(0, 18));
}

void TZWindowBuyItem::onClickPurchase() {
    if (!active) {
        return;
    }
    shop::playPurchaseSound();
    makeStorePurchase(productId, {}, [this](bool bought) {
        // The tag has to be set before the call, since the receiver gets only the cell and reads
        // the result from it.
        setTag(static_cast<int>(bought ? Result::Bought : Result::Failed));
        onResult(this);
    });
}

void TZWindowBuyItem::onButtonPress(Node*) {
    cellLayer->runAction(act::scaleTo(kPressSeconds, 1.1f));
    if (art) {
        art->runAction(
            act::forever(act::sequence(act::ease(Ease::SineInOut, act::moveBy(1, kit::point(0, 10))),
                                       act::ease(Ease::SineInOut, act::moveBy(1, kit::point(0, -10))))));
    }
}

void TZWindowBuyItem::onButtonRelease(Node*) {
    cellLayer->runAction(act::scaleTo(kPressSeconds, 1));
    if (art) {
        // The bobbing started by the press repeats forever, so it has to be stopped here.
        art->stopAllActions();
        art->setPosition(kit::point(0, -10));
    }
}
