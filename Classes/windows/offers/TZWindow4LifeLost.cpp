/*
 * Offers one booster to a player stuck on a level. create() draws the booster and lays the window
 * out around it; with none to offer, initialisation still succeeds but leaves a bare frame, and
 * open() then does nothing.
 */
#include "windows/offers/TZWindow4LifeLost.h"

#include "state/GState.h"
#include "state/shop/UserShop.h"
#include "ui/KXStrings.h"
#include "windows/shop/ShopKit.h"

using namespace engine;

TZWindow4LifeLost* TZWindow4LifeLost::create(Callback onClosed) {
    auto* window = make<TZWindow4LifeLost>();
    return window->init4LifeLostWithCallback(std::move(onClosed)) ? window : nullptr;
}

BusterType TZWindow4LifeLost::getOfferBuster() {
    const bool immortal = UserShop::getInstance()->isPurchased(ProductId::IMMORTABILITY);
    // Additional4Lives is left out once IMMORTABILITY has been purchased; every other type passes
    // this test.
    return shop::drawBooster([immortal](const BusterItem& item) {
        return !immortal || item.getType() != BusterType::Additional4Lives;
    });
}

bool TZWindow4LifeLost::init4LifeLostWithCallback(Callback onClosed) {
    initFrame({640, 560}, std::move(onClosed));
    booster = getOfferBuster();
    if (!hasBuster()) {
        return true;
    }
    const Texts texts = kit::popupTexts("pop_STUCK_LEVEL");
    // On level 37 the "@@" in the title becomes "37".
    setTitle(
        KXStrings::Replace(texts["title"], "@@", std::to_string(GState::getInstance()->getCurrentLevel())));
    getContentLayer()->setPosition(kit::point(0, -30));

    addShowcase({.scale = 1.1f, .frameZ = kit::kPlate, .sparkleZ = kit::kPlate, .orbZ = kit::kPlate});
    addHeading(boosterName(), {100, 160});
    addBuyButton(texts["button"], 250, {100, 100}, {.crystal = {-60, -1}, .coin = {-60, -3}});
    addPitch(texts["seccond_text"], {0, -90});
    return true;
}

void TZWindow4LifeLost::open() {
    if (hasBuster()) {
        TZDialogWindow::open();
    }
}
