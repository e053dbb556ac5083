#pragma once

#include "dialogs/Kit.h"
#include "state/shop/BusterItem.h"
#include "state/shop/Product.h"

#include <functional>
#include <string>
#include <vector>

enum class TZWindowBuySections : int;

// What the selling windows have in common.
namespace shop {

// Prices.

// Empty when the catalogue lacks the product.
Price firstPrice(const std::string& productId, const std::string& discountId = {});
// Such as "0.99 USD".
std::string cataloguePriceText(const Price& price);
// The price as the store writes it, or until the store has answered, as the catalogue has it.
std::string storePriceText(const std::string& productId, const std::string& discountId = {});
// The coin, the crystal, or the sign for real money.
engine::Sprite* priceIcon(const Price& price);

void openCurrencyShop(TZWindowBuySections tab);

// Boosters.

using BoosterFilter = std::function<bool(const BusterItem&)>;

bool isSingleUse(const BusterItem& item);
// Those that the player could buy now and that the filter accepts, in a random order.
std::vector<BusterType> drawBoosters(const BoosterFilter& accepts);
// One of them; None if there is none.
BusterType drawBooster(const BoosterFilter& accepts);
// Orders the booster at no cost; if the catalogue has no such price, it is left out. The order runs its
// course even if the window that gave it closes.
void giveBooster(BusterType type);

// The countdown of a special offer.

inline constexpr kit::Ink kCountdownInk{{254, 254, 194}, {83, 45, 0}};

void postNextFrame(const char* notification);

// Layers.

// Goods that stand over the rest of their window, from the back: what lies behind them, such as their frame;
// the glitter; the goods themselves.
inline constexpr int kBehindGoodsZ = kit::kOnTop - 1;
inline constexpr int kGlitterZ = kit::kOnTop;
inline constexpr int kGoodsZ = kit::kOnTop + 1;
// The button that opens a booster's help page stands over the booster's frame and all that is on it.
inline constexpr int kHelpZ = kit::kOnTop + 1;

// Pictures and sounds.

// The round frame in which goods are shown.
engine::Sprite* goodsFrame();
engine::Sprite* heart();
// Makes a node that has been placed drift up and down for ever, out of step with its neighbours.
void bob(engine::Node* node);

void preloadPurchaseSound();
void playPurchaseSound();

} // namespace shop
