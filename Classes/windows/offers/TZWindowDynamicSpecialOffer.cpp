/*
 * Shows the chosen special offer, counts down its time and sells it for coins, crystals or real
 * money. init() copies the offer's key, product, discount and price, because the manager may move
 * on to another offer while the window is open. Once a second the window asks for a tick, which
 * comes back as a notification in the next frame and updates the label, or closes the window when
 * time is up. Buying branches by currency, and the real-money path hands out the bonus through a
 * helper that does not depend on the window.
 */
#include "windows/offers/TZWindowDynamicSpecialOffer.h"

#include "engine/core/NotificationCenter.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "utils/Logger.h"
#include "windows/offers/TZDynamicSpecialOffer.h"
#include "windows/shop/ShopKit.h"

#include <cmath>

using namespace engine;

namespace {

constexpr char kNotificationTick[] = "TZNotificationUpdateSpecialOfferExpiriedTime";
constexpr kit::Ink kDescriptionInk{{100, 8, 8}, {245, 245, 220}};
constexpr int kContentZ = 1000;
// In the content, from the back: the row of the buy button, the offer's picture, its text and its bonus, the
// amount of bonus coins, and the countdown.
constexpr int kBuyRowZ = -10;
constexpr int kTextZ = kit::kFront + 1;
constexpr int kBonusZ = kTextZ;
constexpr int kBonusAmountZ = kBonusZ + 1;

TZDynamicSpecialOffer* offer() {
    return TZDynamicSpecialOffer::getInstance();
}

// The package gives a place in design pixels; the window puts it on whole points, cut toward zero.
kit::Spot wholePointsOf(const std::string& name) {
    // Cut toward zero, -12.7 becomes -12, where rounding down would give -13.
    const Vec2 points = kit::toPoints(offer()->getParameterPoint(name));
    return kit::kOrigin.movedByPoints(std::trunc(points.x), std::trunc(points.y));
}

bool hasStoreId(const std::string& productId, const std::string& discountId) {
    std::string storeId;
    // Only the success of the conversion matters here; the id that it writes is dropped.
    return UserShop::getInstance()->convertProductIdToStoreId(productId, discountId, storeId);
}

} // namespace

TZWindowDynamicSpecialOffer* TZWindowDynamicSpecialOffer::create(Callback onClosed) {
    return engine::create<TZWindowDynamicSpecialOffer>(std::move(onClosed));
}

BusterType TZWindowDynamicSpecialOffer::getOfferBuster() {
    return shop::drawBooster(shop::isSingleUse);
}

bool TZWindowDynamicSpecialOffer::init(Callback onClosed) {
    if (!offer()->isActive()) {
        return false;
    }
    offerKey = offer()->getOfferKey();
    productId = offer()->getParameterString("product_id");
    discountId = offer()->getParameterString("discount_id");
    const Product product = UserShop::getInstance()->getProduct(productId);
    price = product.getPrice({}, discountId);
    // An offer that cannot be charged is refused: one without a price, or one for real money
    // without a store id. This comes before the frame is built and onClosed is handed over.
    if (price.empty() || (price.isRealMoney() && !hasStoreId(productId, discountId))) {
        return false;
    }

    const Params texts = offer()->getTranslation();
    initFrame({750, 600}, std::move(onClosed));
    setTitle(texts.get("title", ""));
    getContentLayer()->setZOrder(kContentZ);
    if (const std::string picture = offer()->getParameterFile("big_image"); !picture.empty()) {
        add(kit::sprite(picture), {0, 30}, kit::kFront);
    }
    add(kit::label(texts.get("description", ""), 40, kDescriptionInk,
                   {.box = {700, 200}, .fit = {650, 150}, .verticalAlign = VAlign::Top}),
        {0, -100}, kTextZ);
    if (product.getProperty("booster", {}, false)) {
        addBonus();
    }
    addBuyButton();
    timerNode = add(kit::group(), wholePointsOf("window_timer"), kit::kOnTop);
    updateTimer();
    return true;
}

void TZWindowDynamicSpecialOffer::addBonus() {
    // Drawn once and kept, since a second draw at purchase could differ from the booster on show.
    // The coins count only when no booster is available, the same order of choice as in
    // Bonus::grant().
    bonus = {.booster = getOfferBuster(), .coins = offer()->getParameterInt("booster_unavailable_coins")};
    const kit::Spot spot = wholePointsOf("booster");
    if (bonus.booster != BusterType::None) {
        shop::bob(add(kit::orb(static_cast<int>(bonus.booster)), spot,
                      {.z = kBonusZ, .scale = kit::toPoints(2.5f)}));
    } else if (bonus.coins > 0) {
        shop::bob(add(kit::sprite("Dialogs/Buy/coins5.png"), spot, {.z = kBonusZ, .scale = 1.9f}));
        add(kit::darkLabel(std::to_string(bonus.coins), 60), spot.moved(0, -60), kBonusAmountZ);
    }
}

void TZWindowDynamicSpecialOffer::addBuyButton() {
    constexpr float kIconWidth = 50;

    auto* group = add(kit::group(), {0, -210}, kBuyRowZ);
    place(group, kit::sprite("Dialogs/Interface/bottom_frame_for_button.png"), kit::kOrigin, kit::kFront);
    auto* button =
        kit::button(kit::kGreen, {300, 85}, {this, &TZWindowDynamicSpecialOffer::buttonBuyOnClick});
    place(group, button, {0, -4}, {.z = kit::kFront, .tag = kBuyTag});

    const std::string text = price.isRealMoney() ? shop::storePriceText(productId, discountId)
                                                 : std::to_string(price.getAmountInt());
    place(button, kit::label(text, 56, kit::kPriceInk), {20, -5}, kit::kFront);
    if (auto* icon = place(button, shop::priceIcon(price), {-110, 0}, kit::kOnTop)) {
        // An icon 80 wide is scaled by 50 / 80 = 0.625 in both directions, which fits the width
        // and keeps the proportions.
        icon->setScale(kIconWidth / kit::designSize(icon).width);
    }
}

void TZWindowDynamicSpecialOffer::onEnter() {
    TZDialogWindow::onEnter();
    // Undone in onExit(), so that ticks reach the window only while it is on stage.
    NotificationCenter::getInstance().addObserver(this, kNotificationTick,
                                                  &TZWindowDynamicSpecialOffer::notificationUpdateTimerValue);
    schedule(&TZWindowDynamicSpecialOffer::updateTimerValue, 1);
}

void TZWindowDynamicSpecialOffer::onExit() {
    unscheduleAll();
    NotificationCenter::getInstance().removeObserver(this, kNotificationTick);
    TZDialogWindow::onExit();
}

void TZWindowDynamicSpecialOffer::updateTimer() {
    // Clears any earlier label, so that timerLabel points to the one now in timerNode. The new
    // label is blank until the first tick arrives.
    timerNode->removeAllChildren();
    timerLabel = place(timerNode, kit::label(" ", 38, shop::kCountdownInk), kit::kOrigin, kit::kFront);
    updateTimerValue();
}

void TZWindowDynamicSpecialOffer::updateTimerValue() {
    // Put off to the next frame, because init() gets here before onEnter() has added the observer.
    shop::postNextFrame(kNotificationTick);
}

// The side button may have moved the manager on to the next offer, whose time is not this window's.
void TZWindowDynamicSpecialOffer::notificationUpdateTimerValue() {
    // A different key counts as time run out, so the window closes rather than show another
    // offer's countdown.
    const std::int64_t left = offer()->getOfferKey() == offerKey ? offer()->getCountdownTimer() : 0;
    timerLabel->setString(TZDynamicSpecialOffer::formatCountdown(left));
    // getCountdownTimer() returns nothing below 0, so comparing with 0 catches every end. The
    // schedule stops first, so that it asks for no further tick while the window closes.
    if (left == 0) {
        unscheduleAll();
        close();
    }
}

void TZWindowDynamicSpecialOffer::buttonBuyOnClick() {
    kit::playClick();
    if (price.getCurrency() == Currency::COINS) {
        payCoins();
    } else if (price.getCurrency() == Currency::CRYSTALS) {
        payCrystals();
    } else {
        // Any currency other than coins and crystals is paid through the store.
        payMoney();
    }
}

void TZWindowDynamicSpecialOffer::payInGame(const std::string& currency) {
    makePurchase(productId, currency, discountId, [this](bool bought) {
        if (bought) {
            close();
        }
    });
}

// The offer may end while the player is in the store, and the bonus is due all the same. So this purchase is
// followed by a helper that outlives the window.
void TZWindowDynamicSpecialOffer::payMoney() {
    // Created on the first purchase and never deleted, so it is still there when the store
    // answers, however late. All windows of this type share it.
    static auto* const buyer = new PurchaseHelper;

    Logger::debug("TZWindowDynamicSpecialOffer::payMoney");
    // The bonus is captured by value and the window only weakly: the grant works without the
    // window, and close() is called only if the window still exists.
    buyer->makeStorePurchase(productId, discountId, [bonus = bonus, window = WeakRef{this}](bool bought) {
        if (!bought) {
            return;
        }
        bonus.grant();
        if (window) {
            window->close();
        }
    });
}

void TZWindowDynamicSpecialOffer::Bonus::grant() const {
    if (booster != BusterType::None) {
        addBonusOrb();
    } else if (coins > 0) {
        addBonusCoins();
    }
}

void TZWindowDynamicSpecialOffer::Bonus::addBonusOrb() const {
    shop::giveBooster(booster);
}

void TZWindowDynamicSpecialOffer::Bonus::addBonusCoins() const {
    UserProfile::getInstance()->addCoins(coins, true);
}
