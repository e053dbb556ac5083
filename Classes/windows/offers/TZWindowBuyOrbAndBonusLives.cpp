/*
 * Sells a permanent booster together with a full set of lives. create() draws the booster, and the
 * layout shows it along with a heart that bears the player's maximum number of lives. When there
 * is no booster to offer, the window is created bare and open() leaves it closed. A purchase ends
 * in onBought(), which gives the lives.
 */
#include "windows/offers/TZWindowBuyOrbAndBonusLives.h"

#include "state/player/UserProfile.h"
#include "windows/shop/ShopKit.h"

using namespace engine;

namespace {

// The lives stand over the booster's frame, from the back: the shine, the heart, and over the heart its
// count, the plus sign and the pitch.
constexpr int kShineZ = kit::kOnTop;
constexpr int kHeartZ = kit::kOnTop + 1;
constexpr int kOverHeartZ = kit::kOnTop + 2;

} // namespace

TZWindowBuyOrbAndBonusLives* TZWindowBuyOrbAndBonusLives::create(Callback onClosed) {
    auto* window = make<TZWindowBuyOrbAndBonusLives>();
    return window->initBuyOrbAndBonusLivesWithCallback(std::move(onClosed)) ? window : nullptr;
}

BusterType TZWindowBuyOrbAndBonusLives::getOfferBuster() {
    return shop::drawBooster(&BusterItem::isPermanent);
}

bool TZWindowBuyOrbAndBonusLives::initBuyOrbAndBonusLivesWithCallback(Callback onClosed) {
    initWithWintypeCallback(TZWindowType::Square, std::move(onClosed));
    setDialogPosition(anchor::kCenter);
    booster = getOfferBuster();
    if (!hasBuster()) {
        return true;
    }
    const Texts texts = kit::popupTexts("pop_STUCK_LEVEL_LIFE_SET");
    setTitle(texts["title"]);
    getContentLayer()->setPosition(kit::point(0, -30));

    addShowcase({.scale = 1.2f, .frameZ = kit::kFront, .sparkleZ = kit::kSparkle, .orbZ = kit::kAbovePlate});
    addLives();
    addHeading(boosterName(), {120, 180});
    addBuyButton(texts["button"], 200, {120, 120}, {.crystal = {-50, -1}, .coin = {-50, -3}});
    addPitch(texts["line_1"], {0, -120}, kOverHeartZ);
    return true;
}

void TZWindowBuyOrbAndBonusLives::addLives() {
    // The shine and the count share this spot on the heart, while the heart itself hangs by its
    // bottom left corner at (-120, -30). Whoever moves one must move the other by the same amount.
    constexpr kit::Spot kHeart{-58, 18};

    add(kit::shine(), kHeart, {.z = kShineZ, .scale = 1.5f});
    add(shop::heart(), {-120, -30}, {.z = kHeartZ, .scale = 1.2f, .anchor = anchor::kBottomLeft});
    auto* count = kit::lightLabel(std::to_string(UserProfile::getInstance()->getMaxLives()), 55);
    add(count, kit::cornerOf(*count, kHeart), kOverHeartZ);
    add(kit::sprite("Dialogs/Interface/plus.png"), {-150, 20},
        {.z = kOverHeartZ, .scale = 0.6f, .anchor = anchor::kBottomLeft});
}

void TZWindowBuyOrbAndBonusLives::open() {
    if (hasBuster()) {
        TZDialogWindow::open();
    }
}

void TZWindowBuyOrbAndBonusLives::onBought() {
    // The lives are filled before closing, so that whatever runs on close already finds them full.
    UserProfile::getInstance()->setFullLives();
    close();
}
