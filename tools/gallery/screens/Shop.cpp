/*
 * Stages the shop, purchase and offer windows for players of differing wealth and progress. Most
 * entries are built by shown, which clears the stage through prepare, creates the window with the
 * bound arguments and opens it. The player's Setup often makes the whole difference: several
 * entries run the same function and vary just in coins, boosters, screen size or purchase history.
 */
#include "engine/core/Random.h"
#include "engine/render/ColorLayer.h"
#include "map/MainMap.h"
#include "state/GState.h"
#include "tests/support/Player.h"
#include "tools/gallery/Gallery.h"
#include "windows/offers/TZDynamicSpecialOffer.h"
#include "windows/offers/TZWindow4LifeLost.h"
#include "windows/offers/TZWindowBubblesCrystalsDirectPayment.h"
#include "windows/offers/TZWindowBuyOrbAndBonusLives.h"
#include "windows/offers/TZWindowDynamicSpecialOffer.h"
#include "windows/offers/TZWindowNonPayerOffer.h"
#include "windows/offers/TZWindowSpecialOffer.h"
#include "windows/shop/TZWindowBuy.h"
#include "windows/shop/TZWindowBuyAdditionalBubblesAndOrbs.h"
#include "windows/shop/TZWindowBuyColorBottle.h"
#include "windows/shop/TZWindowBuyLives.h"
#include "windows/shop/TZWindowNewOrbAvailable.h"
#include "windows/shop/TZWindowShop.h"
#include "windows/shop/TZWindowTutorial.h"

namespace {

using enum BusterType;
using test::Driver;
using test::returning;

constexpr engine::Color kSky{96, 160, 214};

// The same boosters are drawn every time.
void prepare(Driver& game) {
    game.show(engine::ColorLayer::create(kSky));
    game.wait(1);
    // Seeded after the wait, so that random numbers drawn during that second cannot shift the
    // sequence the window will use.
    engine::randomEngine().seed(1);
}

template <typename Window>
auto shown(auto... arguments) {
    // Captures the arguments by value, since they are used long after shown has returned.
    return [=](Driver& game) {
        prepare(game);
        Window::create(arguments...)->open();
        game.wait(1);
    };
}

auto currencyShop(TZWindowBuySections tab) {
    return [tab](Driver& game) {
        prepare(game);
        auto* window = TZWindowBuy::create();
        window->open();
        // The tab is chosen after open, on the live window, and the wait that follows covers the
        // change.
        window->setOpenTab(tab);
        game.wait(1);
    };
}

// Brings up the offer that follows the first one, which takes a fixed order of steps.
void showSecondOffer(Driver& game) {
    // The result is ignored on purpose: the first call creates the singleton, so that it exists
    // before the clock moves and the three days count against its first offer.
    TZDynamicSpecialOffer::getInstance();
    game.skipTime(std::chrono::days{3});
    TZDynamicSpecialOffer::getInstance()->checkNextOffer();
    // shown builds a function, and the second pair of parentheses runs it. The stage is prepared
    // there, after the offer has changed.
    shown<TZWindowDynamicSpecialOffer>()(game);
}

// Lost on level 14 for the third time, where the extra multipliers are the only booster left to buy.
void showStuckOffer(Driver& game) {
    prepare(game);
    // The window takes no arguments, so the level it is about has to be set as the current one
    // before it is created.
    GState::getInstance()->startLevel(kMainMapId, 14);
    TZWindow4LifeLost::create()->open();
    game.wait(1);
}

// The button belongs to the map, so the map is shown in place of a window. The entry uses
// kVeteran, whose setup turns offers on.
void showOfferButton(Driver& game) {
    GState::getInstance()->setMapFirstStart(false);
    game.showScene(MainMap::scene(kMainMapId, 0));
    game.wait(3);
}

// Owns a Bomb and nothing else, which lets shop-boosters-owned show an owned booster while the
// other entries show boosters still to be bought.
const test::Setup kVeteran = returning(
    {.lastLevel = 30, .coins = 12400, .crystals = 64, .lives = 2, .boosters = {Bomb}, .offers = true});
// On a screen of content scale 1.
test::Setup small(test::Setup setup) {
    setup.size = {960, 640};
    return setup;
}

// Has bought before, and so sees the largest packs first.
const test::Setup kPayer =
    returning({.lastLevel = 30, .coins = 12400, .crystals = 64, .fields = {{"paidUser", "1"}}});

const gallery::Screens screens{
    {"shop-boosters", shown<TZWindowShop>(Wealth), kVeteran},
    {"shop-boosters-small", shown<TZWindowShop>(Wealth), small(kVeteran)},
    {"shop-boosters-owned", shown<TZWindowShop>(Bomb), kVeteran},
    {"shop-boosters-locked", shown<TZWindowShop>(Detonator), returning({.lastLevel = 14})},
    {"shop-crystals", currencyShop(TZWindowBuySections::Crystals), kVeteran},
    {"shop-crystals-payer", currencyShop(TZWindowBuySections::Crystals), kPayer},
    {"shop-coins", currencyShop(TZWindowBuySections::Coins), kVeteran},
    {"shop-bundles", currencyShop(TZWindowBuySections::Bundles), kVeteran},
    {"shop-lives", shown<TZWindowBuyLives>(), kVeteran},
    {"shop-lives-signed-in", shown<TZWindowBuyLives>(),
     returning({.lastLevel = 30, .lives = 0, .signedIn = true})},
    {"shop-colour-bottle", shown<TZWindowBuyColorBottle>(BubbleColor::Green), kVeteran},
    {"shop-shots", shown<TZWindowBuyAdditionalBubblesAndOrbs>(0), kVeteran},
    {"shop-shots-1", shown<TZWindowBuyAdditionalBubblesAndOrbs>(1), kVeteran},
    {"shop-shots-2", shown<TZWindowBuyAdditionalBubblesAndOrbs>(2), kVeteran},
    {"shop-shots-3", shown<TZWindowBuyAdditionalBubblesAndOrbs>(3), kVeteran},
    {"shop-new-booster", shown<TZWindowNewOrbAvailable>(26), kVeteran},
    {"shop-new-booster-owned", shown<TZWindowNewOrbAvailable>(14), kVeteran},
    {"shop-help-booster", shown<TZWindowTutorial>(TZWindowTutorial::pageOf(Bomb)), kVeteran},
    {"shop-help-aiming", shown<TZWindowTutorial>(TZWindowTutorial::kPauseMenuPage), kVeteran},
    {"offer-stuck", showStuckOffer,
     returning(
         {.lastLevel = 13, .coins = 12400, .crystals = 64, .boosters = {Additional4Lives, Wealth, Bomb}})},
    {"offer-out-of-lives", shown<TZWindowBuyOrbAndBonusLives>(), kVeteran},
    {"offer-direct-payment", shown<TZWindowBubblesCrystalsDirectPayment>(), kVeteran},
    {"offer-non-payer", shown<TZWindowNonPayerOffer>(), kVeteran},
    {"offer-booster", shown<TZWindowSpecialOffer>(static_cast<int>(FireBall)), kVeteran},
    {"offer-real-money", shown<TZWindowDynamicSpecialOffer>(), kVeteran},
    {"offer-real-money-coin-bonus", shown<TZWindowDynamicSpecialOffer>(),
     returning({.lastLevel = 10, .boosters = {Wealth}, .offers = true})},
    {"offer-game-currency", showSecondOffer, kVeteran},
    {"offer-side-button", showOfferButton, kVeteran},
};

} // namespace
