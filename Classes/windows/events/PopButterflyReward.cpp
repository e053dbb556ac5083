/*
 * Announces the win and hands over the prize as a purchase in the shop. The claim button and any
 * other way of closing go through the same close(), so the window cannot be left without claiming.
 * It goes away once the purchase succeeds.
 */
#include "windows/events/PopButterflyReward.h"

#include "state/events/ButterflyChallenge.h"
#include "state/shop/UserShop.h"
#include "utils/Logger.h"
#include "utils/ScreenLocker.h"
#include "windows/events/EventKit.h"

namespace {

constexpr char kProductId[] = "challenge";
constexpr char kDiscountId[] = "butterfly";

} // namespace

bool PopButterflyReward::init() {
    const Texts texts = kit::popupTexts("pop_butterfly_challenge");
    initFrame(eventkit::kFrame);
    setTitle(ButterflyChallenge::getInstance()->getName());
    add(kit::label(texts["you_won"], 56, eventkit::kBrownInk, {.fit = {640, 0}}), {0, 260}, kit::kAbovePlate);
    add(kit::sprite("popup/butterfly/image_active.png"), {0, 70});
    add(kit::sprite("popup/butterfly/prize.png"), {15, -60});
    add(kit::button(kit::kGreen, {350, 85}, {texts["btn_claim"], 40}, {this, &PopButterflyReward::close}),
        {0, -280});
    return true;
}

void PopButterflyReward::close() {
    // The back key gets past the overlay of a running purchase, and must not order the prize again.
    if (!getIsOpen() || ScreenLocker::isActive()) {
        return;
    }
    // The event is finished before the catalogue is looked at, so it ends even when there is no
    // product to give.
    ButterflyChallenge::getInstance()->finish();
    if (UserShop::getInstance()->getProduct(kProductId).empty()) {
        Logger::error("PopButterflyReward:close", "The catalogue lacks the product \"%s\"", kProductId);
        // Without the product no purchase could ever succeed, and the window would never close.
        return TZDialogWindow::close();
    }
    // After a failure the window stays open, and the claim can be tried again.
    makePurchase(kProductId, {}, kDiscountId, [this](bool success) {
        if (success) {
            TZDialogWindow::close();
        }
    });
}
