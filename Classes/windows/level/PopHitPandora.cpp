/*
 * Offers a purchase under a countdown and closes itself when the time is up. The window comes into
 * being only if the product has a price. Its content is built once, and then a chain of one-second
 * actions rewrites the timer label, each tick scheduling the next. Pressing the buy button breaks
 * that chain for good, so the window then waits for the purchase to succeed or for another way of
 * closing.
 */
#include "windows/level/PopHitPandora.h"

#include "dialogs/Kit.h"
#include "dialogs/TZSelectorBlink.h"
#include "state/shop/UserShop.h"
#include "ui/KXStrings.h"

using namespace engine;

namespace {

constexpr char kProductId[] = "pandora_pause";
constexpr int kCountdownTag = 1;

} // namespace

PopHitPandora* PopHitPandora::create(int hitNumber, Callback onClosed) {
    auto* window = make<PopHitPandora>();
    return window->initPandoraPopWithCallback(hitNumber, std::move(onClosed)) ? window : nullptr;
}

bool PopHitPandora::initPandoraPopWithCallback(int /*hitNumber*/, Callback onClosed) {
    const Price price = UserShop::getInstance()->getProduct(kProductId).getPrice("", "");
    if (price.empty()) {
        return false;
    }
    const Texts texts = kit::popupTexts("pop_PANDORA");
    initFrame({680, 350}, std::move(onClosed));
    setTitle(texts["title_1"]);
    // The end of the countdown goes through close(), which sets no result, so the tag holds
    // Refused from the start.
    setTag(static_cast<int>(Result::Refused));
    prepareContent(texts["title_2"], price.getAmount());
    timerText = texts["timer_text"];
    // Actions wait for the stage, so the time counts from the opening.
    scheduleTick();
    return true;
}

void PopHitPandora::prepareContent(const std::string& message, double price) {
    constexpr kit::Spot kPandora{-180, -10};
    // The pandora stands over the rest of the window: its orb, the glitter on it, then its icon.
    constexpr int kOrbZ = kit::kOnTop - 1;
    constexpr int kIconZ = kit::kOnTop + 1;
    add(kit::darkLabel(message, 38, {.box = {360, 100}, .verticalAlign = VAlign::Top}), {110, 25},
        kit::kAbovePlate);
    KXButton* buy = kit::button(kit::kGreen, {220, 90}, {this, &PopHitPandora::buttonBuyPandoraChanse});
    add(kit::priced(buy, price, Currency::CRYSTALS, {-50, -2}), {110, -60},
        {.z = kit::kFront, .tag = static_cast<int>(Result::Bought)});
    add(kit::sprite("Dialogs/Shop/orb_big_unknown_background.png"), kPandora, {.z = kOrbZ, .scale = 1.2f});
    add(TZSelectorBlink::create(), kPandora, kit::kOnTop);
    add(kit::sprite("Dialogs/Interface/pandora_icon.png"), kPandora.moved(4, -2), kIconZ);
    timerLabel = add(kit::lightLabel("", 42, {.box = {600, 200}}), {0, -190}, kit::kAbovePlate);
}

void PopHitPandora::scheduleTick() {
    runAction(
        act::tagged(kCountdownTag, act::sequence(act::delay(1), act::call(this, &PopHitPandora::backTimer))));
}

void PopHitPandora::backTimer() {
    // The test comes before the decrement, so 0 is shown for a full second too. The first tick,
    // one second in, shows 15; the sixteenth shows 0 and leaves -1; the seventeenth closes the
    // window.
    if (secondsLeft < 0) {
        return close();
    }
    timerLabel->setString(KXStrings::ReplaceAll(timerText, "@@", std::to_string(secondsLeft--)));
    scheduleTick();
}

// A player who has tried to buy is not hurried any more, even if the purchase fails.
void PopHitPandora::buttonBuyPandoraChanse() {
    stopActionByTag(kCountdownTag);
    timerLabel->setString("");
    kit::playClick();
    makePurchase(kProductId, "", "", [this](bool success) {
        if (success) {
            closeWith(Result::Bought);
        }
    });
}

void PopHitPandora::close() {
    // Without this a tick could still fire while the window is closing and call close() again.
    stopActionByTag(kCountdownTag);
    TZDialogWindow::close();
}
