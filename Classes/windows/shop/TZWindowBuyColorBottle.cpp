/*
 * Builds the window that sells one colour bottle and starts its purchase. The price is looked up
 * before any part is made, so a product without one ends the set-up early. The button hands over
 * to makePurchase, and only a successful answer closes the window.
 */
#include "windows/shop/TZWindowBuyColorBottle.h"

#include "dialogs/TZSelectorBlink.h"
#include "windows/shop/ShopKit.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr char kProductId[] = "bubble_color";

} // namespace

TZWindowBuyColorBottle* TZWindowBuyColorBottle::create(BubbleColor colour, Callback onClosed) {
    auto* window = make<TZWindowBuyColorBottle>();
    return window->initBuyColorBottleWithCallback(colour, std::move(onClosed)) ? window : nullptr;
}

bool TZWindowBuyColorBottle::initBuyColorBottleWithCallback(BubbleColor colour, Callback onClosed) {
    constexpr kit::Spot kBottle{-180, -10};

    const Price price = shop::firstPrice(kProductId);
    if (price.empty()) {
        return false;
    }
    const Texts texts = kit::windowTexts("bottles_message");
    initFrame({680, 350}, std::move(onClosed));
    setTitle(texts["title"]);
    // This tag stays in place if the player leaves without buying.
    setTag(static_cast<int>(Result::Dismissed));

    add(shop::goodsFrame(), kBottle, {.z = shop::kBehindGoodsZ, .scale = 1.2f});
    add(TZSelectorBlink::create(), kBottle, shop::kGlitterZ);
    // The enum's number picks the picture, so a colour with the value 3 loads
    // game/menu/bottle_3.png. Renumbering BubbleColor means renaming the pictures too.
    add(kit::sprite(fmt::format("game/menu/bottle_{}.png", static_cast<int>(colour))), kBottle,
        shop::kGoodsZ);
    add(kit::darkLabel(texts["text_3"], 38, {.box = {360, 100}, .verticalAlign = VAlign::Top}), {110, 25},
        kit::kAbovePlate);

    auto* button = kit::button(kit::kGreen, {220, 90}, {kit::popupTexts("pop_BUY_SET_bubbles")["button"], 48},
                               {this, &TZWindowBuyColorBottle::buttonBuyOnClick});
    add(kit::priced(button, price.getAmount(), Currency::CRYSTALS, {-50, -2}), {110, -60}, kit::kFront);
    return true;
}

void TZWindowBuyColorBottle::buttonBuyOnClick() {
    kit::playClick();
    makePurchase(kProductId, {}, {}, [this](bool bought) {
        // After a failed purchase the window stays open, and the player can try again.
        if (bought) {
            closeWith(Result::Bought);
        }
    });
}
