/*
 * Builds a square popup that presents one booster by name and picture. The booster's number
 * selects both its localised name and its orb. Pressing the button copies the button's tag onto
 * the window, so the window's tag is what tells a caller that the player was interested.
 */
#include "windows/offers/TZWindowSpecialOffer.h"

#include "ui/KXStrings.h"
#include "utils/Localization.h"
#include "windows/shop/ShopKit.h"

using namespace engine;

namespace {

constexpr kit::Skin kLongGreen{"Dialogs/Interface/buttonGreenLongNormal.png",
                               "Dialogs/Interface/buttonGreenLongPressed.png"};

} // namespace

TZWindowSpecialOffer* TZWindowSpecialOffer::create(int booster, Callback onClosed) {
    auto* window = make<TZWindowSpecialOffer>();
    return window->initSpecialOfferWithCallback(booster, std::move(onClosed)) ? window : nullptr;
}

bool TZWindowSpecialOffer::initSpecialOfferWithCallback(int booster, Callback onClosed) {
    initWithWintypeCallback(TZWindowType::Square, std::move(onClosed));
    setDialogPosition(anchor::kCenter);
    setCloseButtonPosition(kit::point(270, 250));
    getContentLayer()->setPosition(kit::point(0, -30));

    const Texts texts = kit::popupTexts("pop_SPECIAL_OFFER");
    const std::string name = Localization::getInstance()->getExtrasDictionary(booster)["name"];
    add(kit::darkLabel(texts["title"], 42), {0, 240}, kit::kAbovePlate);
    // The booster's name takes the place of every @@ in the translated line.
    add(kit::darkLabel(KXStrings::ReplaceAll(texts["line_1"], "@@", name), 32, {.box = {350, 400}}), {0, -80},
        kit::kAbovePlate);

    // The orb and the star are children of the frame, so its scale of 1.25 enlarges them as well.
    auto* frame = add(shop::goodsFrame(), {0, 120}, {.z = kit::kOnTop, .scale = 1.25f});
    place(frame, kit::orb(booster), kit::kCenter, kit::kAbovePlate);
    place(frame, kit::sprite("Dialogs/Offers/offer_star_big.png"), {111, 112}, kit::kOnTop);

    // The button must carry kBuyNowTag, since its handler passes on whatever tag the sender has.
    add(kit::button(kLongGreen, kit::kOwnSize, {texts["button"], 38},
                    {this, &TZWindowSpecialOffer::buttonBuyNowOnClick}),
        {0, -240}, {.z = kit::kFront, .tag = kBuyNowTag});
    add(kit::sprite("Dialogs/Interface/window_border_left.png"), {-274, 0}, kit::kBehind);
    add(kit::sprite("Dialogs/Interface/window_border_right.png"), {274, 0}, kit::kBehind);
    return true;
}
