/*
 * Runs a window's purchase from request to result. UserShop announces purchases through signals
 * shared by all buyers, so each helper sends its own key along and answers the signals that carry
 * it. Processing puts up the overlay; completion takes it down, then plays a sound, shows a
 * message or opens the currency shop. The details sit in currentPurchase, which has to be filled
 * before the shop is called, because a refusal can come back within that call.
 */
#include "state/shop/PurchaseHelper.h"

#include "dialogs/PopMessageBox.h"
#include "dialogs/TZFloatLabel.h"
#include "state/GState.h"
#include "state/shop/UserShop.h"
#include "utils/HashUtils.h"
#include "utils/Localization.h"
#include "utils/ScreenLocker.h"
#include "utils/TZSound.h"
#include "windows/shop/TZWindowBuy.h"

#include <sigc++/adaptors/track_obj.h>

namespace {

constexpr int kKeyLength = 10;
constexpr char kSuccessSound[] = "Sounds/05_purchase.mp3";
constexpr char kRefusalSound[] = "Sounds/02_click(2).mp3";
constexpr float kOfflineNoticeSeconds = 5;
constexpr float kResultNoticeSeconds = 3;

std::string windowText(const std::string& window, const std::string& key) {
    return Localization::getInstance()->getMobileWindowDictionary(window)[key];
}

} // namespace

// The connections are bound to purchaseLifetime, so they end with it and no signal reaches a
// helper that is gone.
PurchaseHelper::PurchaseHelper()
    : purchaseKey(HashUtils::createHash(kKeyLength)), purchaseLifetime(engine::makeRef<engine::Object>()) {
    UserShop::nsPurchaseProcessing.connect(
        sigc::track_object([this](const std::string& key) { onPurchaseProcessing(key); }, *purchaseLifetime));
    UserShop::nsPurchaseCompleted.connect(sigc::track_object(
        [this](const std::string& key, const PurchaseStatus& status) { onPurchaseCompleted(key, status); },
        *purchaseLifetime));
}

PurchaseHelper::~PurchaseHelper() {
    removeLocker();
}

void PurchaseHelper::makePurchase(const std::string& productId, const std::string& currency,
                                  const std::string& discountId, PurchaseCallback callback) {
    // Replaces the whole record, which also clears storePurchase and retrying from the purchase
    // before.
    currentPurchase = {.productId = productId,
                       .discountId = discountId,
                       .currency = currency,
                       .callback = std::move(callback)};
    UserShop::getInstance()->purchaseInGame(productId, currency, discountId, purchaseKey);
}

bool PurchaseHelper::makeStorePurchase(const std::string& productId, const std::string& discountId,
                                       PurchaseCallback callback) {
    if (!GState::getInstance()->isOnline()) {
        PopMessageBox::create(windowText("splash_screen", "error_internet"), kOfflineNoticeSeconds)->open();
        // Returns before currentPurchase is touched, so the callback is neither kept nor called.
        return false;
    }
    currentPurchase.productId = productId;
    currentPurchase.discountId = discountId;
    currentPurchase.callback = std::move(callback);
    currentPurchase.storePurchase = true;
    UserShop::getInstance()->purchaseInStore(productId, discountId, purchaseKey);
    return true;
}

void PurchaseHelper::retryPurchase() {
    if (currentPurchase.productId.empty()) {
        return;
    }
    currentPurchase.retrying = true;
    // A copy, since the completion may start another purchase.
    const Purchase again = currentPurchase;
    UserShop::getInstance()->purchaseInGame(again.productId, again.currency, again.discountId, purchaseKey);
}

void PurchaseHelper::onPurchaseProcessing(const std::string& key) {
    // A repeated signal for the same key leaves the overlay that is already up.
    if (key == purchaseKey && !purchaseLocker) {
        purchaseLocker = ScreenLocker::create();
        purchaseLocker->show();
    }
}

void PurchaseHelper::onPurchaseCompleted(const std::string& key, const PurchaseStatus& status) {
    if (key != purchaseKey) {
        return;
    }
    // Comes down before a message or the currency shop opens. An order refused without processing
    // has no overlay, and then the call does nothing.
    removeLocker();
    if (currentPurchase.storePurchase) {
        finishStorePurchase(status == PurchaseStatus::Success);
    } else {
        finishInGamePurchase(status);
    }
}

// A shortage on the first try leads to the currency shop, and one on the retry ends here in
// silence; any other status completes the purchase.
void PurchaseHelper::finishInGamePurchase(PurchaseStatus status) {
    const bool isShort =
        status == PurchaseStatus::NotEnoughCoins || status == PurchaseStatus::NotEnoughCrystals;
    if (!isShort) {
        const bool success = status == PurchaseStatus::Success;
        TZSound::getInstance()->playEffect(success ? kSuccessSound : kRefusalSound);
        completePurchase(success);
    } else if (!currentPurchase.retrying) {
        offerCurrency(status);
    }
}

void PurchaseHelper::finishStorePurchase(bool success) {
    auto* notice = PopMessageBox::create(windowText("purchase_result", success ? "success" : "fail"),
                                         kResultNoticeSeconds);
    // Set before the message opens. The result is captured by value, since the call runs after
    // this method has returned.
    notice->closeCallback = whileAlive([this, success] { completePurchase(success); });
    notice->open();
}

void PurchaseHelper::offerCurrency(PurchaseStatus shortage) {
    TZSound::getInstance()->playEffect(kRefusalSound);
    auto* shop = TZWindowBuy::create();
    shop->open();
    // Closing the shop starts the retry whether or not anything was bought there; the balance is
    // judged again with the new order.
    shop->closeCallback = whileAlive([this] { retryPurchase(); });
    shop->setOpenTab(shortage == PurchaseStatus::NotEnoughCoins ? TZWindowBuySections::Coins
                                                                : TZWindowBuySections::Crystals);
    TZFloatLabel::create(windowText("message_no_money", "text"))->open();
}

// The callback runs from a copy, so it may replace itself or destroy this helper.
void PurchaseHelper::completePurchase(bool success) {
    if (const PurchaseCallback callback = currentPurchase.callback) {
        callback(success);
    }
}

// Wraps a call that a message or window may hold for longer than this helper lives. The weak
// reference is checked first, because the wrapped call uses a plain this pointer.
std::function<void()> PurchaseHelper::whileAlive(std::function<void()> call) const {
    return [alive = engine::WeakRef{purchaseLifetime.get()}, call = std::move(call)] {
        if (alive) {
            call();
        }
    };
}

void PurchaseHelper::removeLocker() {
    if (purchaseLocker) {
        purchaseLocker->close();
        // Emptied so that the next processing signal can make a new overlay.
        purchaseLocker.reset();
    }
}
