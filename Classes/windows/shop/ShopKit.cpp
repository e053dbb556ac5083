/*
 * Gathers the price lookups, random booster draws, free gifts and small effects that the selling
 * windows share. Prices come from the shop's catalogue, while the draws combine the booster
 * manager's purchase check with a filter from the caller. A gift is an ordinary purchase under the
 * free discount, made by a helper that belongs to no window.
 */
#include "windows/shop/ShopKit.h"

#include "engine/core/Random.h"
#include "state/shop/BusterManager.h"
#include "state/shop/PurchaseHelper.h"
#include "state/shop/UserShop.h"
#include "ui/KXDirectorNotificationNodeProxy.h"
#include "utils/Logger.h"
#include "utils/TZSound.h"
#include "windows/shop/TZWindowBuy.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace shop {

namespace {

constexpr char kPurchaseSound[] = "Sounds/05_purchase.mp3";

// The random pause and duration are drawn once, when the action is built, so a repeated drift
// keeps its rhythm. One leg lasts between 2.5 and 3.2 seconds, pause included.
ActionPtr driftTo(Vec2 position) {
    std::uniform_real_distribution<float> fraction;
    const float pause = 0.2f * fraction(randomEngine());
    const float duration = 2.5f + 0.5f * fraction(randomEngine());
    return act::sequence(act::delay(pause), act::ease(Ease::SineInOut, act::moveTo(duration, position)));
}

} // namespace

Price firstPrice(const std::string& productId, const std::string& discountId) {
    return UserShop::getInstance()->getProduct(productId).getPrice({}, discountId);
}

// Two decimals are always written, so an amount of 4.9 in USD gives "4.90 USD".
std::string cataloguePriceText(const Price& price) {
    return fmt::format("{:.2f} {}", price.getAmount(), price.getCurrency());
}

std::string storePriceText(const std::string& productId, const std::string& discountId) {
    const std::string text = UserShop::getInstance()->getStorePrice(productId, discountId);
    return text.empty() ? cataloguePriceText(firstPrice(productId, discountId)) : text;
}

Sprite* priceIcon(const Price& price) {
    return price.isRealMoney() ? kit::sprite("Dialogs/Interface/priceIconMoney.png")
                               : kit::currencyIcon(price.getCurrency());
}

// The tab is chosen before opening, because the window's open() selects whichever tab is stored by
// then.
void openCurrencyShop(TZWindowBuySections tab) {
    auto* window = TZWindowBuy::create();
    window->setOpenTab(tab);
    window->open();
}

bool isSingleUse(const BusterItem& item) {
    return !item.isPermanent();
}

// The filter must hold a function: calling an empty one throws as soon as a purchasable booster is
// found.
std::vector<BusterType> drawBoosters(const BoosterFilter& accepts) {
    const BusterManager* manager = BusterManager::getInstance();
    std::vector<BusterType> types;
    for (const BusterItem& item : manager->getItems()) {
        if (manager->canPurchase(item.getType()) && accepts(item)) {
            types.push_back(item.getType());
        }
    }
    std::ranges::shuffle(types, randomEngine());
    return types;
}

// The list is already shuffled, so its first entry is a fair pick.
BusterType drawBooster(const BoosterFilter& accepts) {
    const std::vector<BusterType> types = drawBoosters(accepts);
    return types.empty() ? BusterType::None : types.front();
}

void giveBooster(BusterType type) {
    // Never destroyed, since the scene that holds its overlay is gone by the time the program exits.
    static auto* const buyer = new PurchaseHelper;

    const std::string productId = BusterManager::getProductId(type);
    const Product product = UserShop::getInstance()->getProduct(productId);
    const Price price = product.getDiscount(DiscountId::FREE).getPrice({});
    // An empty price has to be caught along with a positive one: without this test a gift could be
    // charged to the player.
    if (price.empty() || price.getAmount() > 0) {
        return Logger::warn("Shop: '%s' has no free price, and is not given", productId.c_str());
    }
    buyer->makePurchase(productId, price.getCurrency(), DiscountId::FREE, {});
}

void postNextFrame(const char* notification) {
    using Proxy = KXDirectorNotificationNodeProxy;
    Proxy::sharedDirectorNotificationNodeProxy()->addNotification(notification, nullptr, Proxy::Mode::Update,
                                                                  true);
}

Sprite* goodsFrame() {
    return kit::sprite("Dialogs/Shop/orb_big_unknown_background.png");
}

Sprite* heart() {
    return kit::sprite("Dialogs/GetExtraLife/life_1.png");
}

void bob(Node* node) {
    if (node) {
        // The resting place is read once and the targets are absolute, so the node must be placed
        // first; moving it later is undone by the next drift.
        const Vec2 rest = node->getPosition();
        const Vec2 reach = kit::point(0, 5);
        node->runAction(act::forever(act::sequence(driftTo(rest + reach), driftTo(rest - reach))));
    }
}

void preloadPurchaseSound() {
    TZSound::getInstance()->preloadEffect(kPurchaseSound);
}

void playPurchaseSound() {
    TZSound::getInstance()->playEffect(kPurchaseSound);
}

} // namespace shop
