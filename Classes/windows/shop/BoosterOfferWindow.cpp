/*
 * Supplies the building blocks from which a booster's selling window is put together: the framed
 * orb, the texts and the buy button. Each block that concerns the booster reads the shared field,
 * so a derived window has to set it before calling them. A press on the buy button goes through a
 * purchase check to makePurchase, and a completed sale ends in the virtual onBought.
 */
#include "windows/shop/BoosterOfferWindow.h"

#include "dialogs/TZSelectorBlink.h"
#include "state/shop/BusterManager.h"
#include "ui/KXStrings.h"
#include "utils/Localization.h"
#include "windows/shop/ShopKit.h"
#include "windows/shop/TZWindowTutorial.h"

using namespace engine;

void BoosterOfferWindow::addShowcase(const Showcase& look) {
    constexpr float kOrbShare = 0.6f;

    auto* picture = add(kit::group(), {-160, 120}, {.z = kit::kFront, .scale = look.scale});
    auto* frame = place(picture, shop::goodsFrame(), kit::kOrigin, look.frameZ);
    place(frame, TZSelectorBlink::create(), kit::kCenter, look.sparkleZ);
    // Sizes the orb by its frame, whatever the picture's own size: with a frame 200 wide and an
    // orb 150 wide, the scale is 0.6 * 200 / 150 = 0.8.
    if (auto* orb = place(frame, kit::orb(static_cast<int>(booster)), kit::kCenter, look.orbZ)) {
        orb->setScale(kOrbShare * kit::designSize(frame).width / kit::designSize(orb).width);
    }
    add(kit::button(kit::kHelp, {this, &BoosterOfferWindow::onClickHelp}), {-80, 190}, shop::kHelpZ);
}

void BoosterOfferWindow::addHeading(const std::string& text, const kit::Spot& spot) {
    add(kit::darkLabel(text, 42, {.box = {300, 100}, .fit = {300, 100}}), spot, kit::kAbovePlate);
}

void BoosterOfferWindow::addPitch(const std::string& text, const kit::Spot& spot, int z) {
    const std::string pitch = KXStrings::Replace(text, "@@", boosterName());
    add(kit::darkLabel(pitch, 36, {.box = {500, 200}, .fit = {500, 200}}), spot, z);
}

void BoosterOfferWindow::addBuyButton(const std::string& caption, float width, const kit::Spot& spot,
                                      const PriceIcon& icon) {
    const Price price = shop::firstPrice(BusterManager::getProductId(booster));
    auto* button =
        kit::button(kit::kGreen, {width, 85}, {caption, 44}, {this, &BoosterOfferWindow::onClickBuy});
    // The icon's place depends on the currency; one that isn't crystals takes the coin's place.
    const kit::Spot iconSpot = price.getCurrency() == Currency::CRYSTALS ? icon.crystal : icon.coin;
    add(kit::priced(button, price.getAmount(), price.getCurrency(), iconSpot), spot, kit::kFront);
}

std::string BoosterOfferWindow::boosterName() const {
    return Localization::getInstance()->getExtrasDictionary(static_cast<int>(booster))["name"];
}

void BoosterOfferWindow::onClickBuy() {
    kit::playClick();
    // Asked again at each press, since the answer may have changed while the window was open. A
    // refusal leaves the window as it is.
    if (!BusterManager::getInstance()->canPurchase(booster)) {
        return;
    }
    makePurchase(BusterManager::getProductId(booster), {}, {}, [this](bool bought) {
        if (bought) {
            onBought();
        }
    });
}

void BoosterOfferWindow::onClickHelp() {
    kit::playClick();
    TZWindowTutorial::create(TZWindowTutorial::pageOf(booster))->open();
}
