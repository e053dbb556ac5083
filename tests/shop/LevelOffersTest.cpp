// The offers that a level makes: when it starts, when the shots run out, and after it is lost.

#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "tests/shop/Shopping.h"
#include "tests/support/Level.h"
#include "ui/KXButton.h"
#include "utils/KXSettings.h"
#include "utils/ScreenLocker.h"
#include "utils/TimeUtils.h"
#include "windows/level/TZWindowLevelEnd.h"
#include "windows/offers/TZWindow4LifeLost.h"
#include "windows/offers/TZWindowBubblesCrystalsDirectPayment.h"
#include "windows/offers/TZWindowBuyOrbAndBonusLives.h"
#include "windows/shop/TZWindowBuy.h"
#include "windows/shop/TZWindowBuyAdditionalBubblesAndOrbs.h"
#include "windows/shop/TZWindowNewOrbAvailable.h"

namespace test {
namespace {

using enum BusterType;
using ShotsOffer = TZWindowBuyAdditionalBubblesAndOrbs;
using DailyDeal = TZWindowBubblesCrystalsDirectPayment;

// Purchases below zero count as none and those past the third as the third, so 7 gives the same
// step as 3. From the second purchase on, the product also depends on whether boosters are
// offered: 7 with 3 gives extra_5bubbles_orb3, 7 with 0 gives extra_5bubbles_3.
TEST(ShotsOffer, GrowsDearerAndRicherUpToTheThirdPurchase) {
    const struct {
        int purchases;
        int offered;
        const char* product;
    } cases[] = {
        {-1, 0, "5_bubbles"},          {0, 0, "5_bubbles"},           {1, 0, "extra_5bubbles_1"},
        {2, 1, "extra_5bubbles_orb2"}, {7, 3, "extra_5bubbles_orb3"}, {7, 0, "extra_5bubbles_3"},
    };
    for (const auto& [purchases, offered, product] : cases) {
        EXPECT_EQ(ShotsOffer::getProductId(purchases, offered), product);
    }

    Shopping game{{.lastLevel = 20, .boosters = {Wealth}}};
    EXPECT_THAT(ShotsOffer::getOfferBusters(-1), IsEmpty());
    // With Wealth already owned, two boosters remain to choose from. One purchase offers either of
    // them, so the test accepts both.
    EXPECT_THAT(ShotsOffer::getOfferBusters(1), ElementsAre(AnyOf(ExtraMultipliers, AlternativeColor)));
    EXPECT_THAT(ShotsOffer::getOfferBusters(3), UnorderedElementsAre(ExtraMultipliers, AlternativeColor));
}

TEST(ShotsOffer, ItsBoostersAreFreeOrElseLeftOut) {
    Shopping game{{.lastLevel = 20, .coins = 9000, .crystals = 20}};
    // Without discounts wealth cannot be given for free, so the offer has to drop it and hand over
    // the other two. The coins stay at 9000 and the crystals go from 20 to 9.
    game.editProduct("wealth", [](vyr::Product& product) { product.discounts.clear(); });
    game.open(ShotsOffer::create(3));
    game.tapText("Get 5 shots");

    EXPECT_EQ(game.awaitResult(), 1);
    game.expectOwned({ExtraMultipliers, AlternativeColor});
    game.expectBalance({9000, 9});
    EXPECT_EQ(game.find<ScreenLocker>(), nullptr);
}

TEST(ShotsOffer, CanStillBeRefusedAfterAFruitlessVisitToTheCurrencyShop) {
    // Ten coins do not cover the shots, so the tap leads to the currency shop. Closing that must
    // charge nothing and leave the offer open, which then ends with 0, where a purchase ends with
    // 1.
    Shopping game{{.coins = 10}};
    game.open(ShotsOffer::create(0));
    game.tapText("Get 5 shots");
    game.tap(game.awaitCurrencyShop()->getCloseButton());
    game.expectBalance({10, 5});
    EXPECT_EQ(game.find<TZWindowBuy>(), nullptr);

    game.tapText("Give up");
    EXPECT_EQ(game.awaitResult(), 0);
}

TEST(StuckOffer, SellsABoosterThatWouldHelpOrStaysShut) {
    Shopping game{{.lastLevel = 10, .boosters = {EthernalLife}}};
    EXPECT_EQ(game.open(TZWindow4LifeLost::create())->getBuster(), Wealth);
    game.tapText("1000");
    game.awaitResult();
    game.expectOwned({EthernalLife, Wealth});
    game.expectBalance({4000, 5});

    // Wealth was bought just above, so no booster is left to suggest at this level, and open
    // leaves the window shut.
    auto* bare = TZWindow4LifeLost::create();
    bare->open();
    EXPECT_FALSE(bare->hasBuster());
    EXPECT_FALSE(bare->getIsOpen());
}

TEST(OutOfLivesOffer, AddsARefillToAPermanentBooster) {
    // The price of 75 leaves 5 of the 80 crystals. The lives go from 0 to 9, and a Bomb joins the
    // booster already owned.
    Shopping game{{.lastLevel = 14, .crystals = 80, .lives = 0, .boosters = {Additional4Lives}}};
    game.open(TZWindowBuyOrbAndBonusLives::create());
    game.tapText("75");
    game.awaitResult();
    EXPECT_EQ(UserProfile::getInstance()->getLives(), 9);
    game.expectOwned({Additional4Lives, Bomb});
    game.expectBalance({5000, 5});
}

// Needs a level whose shots run out after one red bubble. It returns right after the refusal, so
// the caller waits for whatever window comes next.
void loseLevel(Driver& game, std::uint16_t levelId) {
    Level level{game, kMainMapId, levelId};
    level.shoot(BubbleColor::Red);
    game.waitFor<ShotsOffer>();
    game.wait(1);
    game.tapText("Give up");
}

TEST(StuckOffer, FollowsTheThirdLossInARow) {
    Driver game{seasoned({.lastLevel = 40}, withLevel(41))};
    // The first two losses lead straight to the level's end; the third puts the offer in front of
    // it, and closing the offer leads there as well.
    for (int loss = 1; loss < 3; ++loss) {
        loseLevel(game, 41);
        game.waitFor<TZWindowLevelEnd>();
    }
    loseLevel(game, 41);
    game.waitForText("Stuck on Level 41?");
    game.wait(1);
    game.tap(game.find<TZWindow4LifeLost>()->getCloseButton());
    game.waitFor<TZWindowLevelEnd>();
}

TEST(OutOfLivesOffer, FollowsTheLossOfTheLastLife) {
    Driver game{seasoned({.lastLevel = 40, .lives = 1, .signedIn = true}, withLevel(41))};
    loseLevel(game, 41);
    game.waitFor<TZWindowBuyOrbAndBonusLives>();
}

TEST(NewBooster, IsAnnouncedOnceByTheNewLevelThatUnlocksIt) {
    Driver game{seasoned({.lastLevel = 9}, withLevel(10))};
    // Asking does not use up the announcement: level 10 is due here and the window still comes
    // when the scene opens. Once it has been shown, the same question gives false.
    const std::pair<int, bool> cases[] = {{7, false}, {9, false}, {10, true}, {11, false}};
    for (const auto& [level, due] : cases) {
        EXPECT_EQ(TZWindowNewOrbAvailable::checkIsShow(level), due) << level;
    }

    game.showScene(TZGame::scene(kMainMapId, 10));
    EXPECT_EQ(game.waitFor<TZWindowNewOrbAvailable>()->getBuster(), Wealth);
    EXPECT_FALSE(TZWindowNewOrbAvailable::checkIsShow(10));
}

TEST(NewBooster, CanBeBoughtOnTheSpot) {
    Shopping game{{.lastLevel = 11}};
    // Level 12 announces ExtraMultipliers, and its 1500 coins leave 3500 of 5000.
    game.open(TZWindowNewOrbAvailable::create(12));
    game.tapText("1500");
    game.awaitResult();
    game.expectOwned({ExtraMultipliers});
    game.expectBalance({3500, 5});
}

// checkIsShow does more than answer: it also counts the day when the stored date is not today's.
// The old date makes sure that today is counted, as the first day.
void countFromToday() {
    KXSettings::setString("BubblesCrystalsDirectPayment_LastDate", "2000-01-01", true);
    EXPECT_FALSE(DailyDeal::checkIsShow());
}

TEST(DailyDeal, IsDueFromTheSeventhDayOfPlayUntilItHasOpenedThatDay) {
    // Local midnight is at 14:00 UTC, two hours after the start.
    Shopping game{{}, {.boot = Boot::BlankScene, .zoneOffset = 10 * 3600}};
    countFromToday();
    // The start is 22:00 local time on day one. One hour later it is still that day, two more make
    // it day two, and a further hour changes nothing. The jump of 240 hours adds a single day,
    // since days without a check are not counted, so it is day three. Three more days reach day
    // six, and the last 24 hours day seven.
    const struct {
        std::chrono::hours later;
        bool due;
    } checks[] = {{1h, false},  {2h, false},  {1h, false}, {240h, false}, {24h, false},
                  {24h, false}, {24h, false}, {1h, false}, {24h, true},   {1h, true}};
    for (const auto& [later, due] : checks) {
        game.skipTime(later);
        EXPECT_EQ(DailyDeal::checkIsShow(), due) << "at " << TimeUtils::getLocalTime();
    }

    game.open(DailyDeal::create());
    game.tapText("Give up");
    EXPECT_EQ(game.awaitResult(), 0);
    EXPECT_FALSE(DailyDeal::checkIsShow());

    // Being offline hides the offer without losing it: the count stands at 6, the value at which
    // it is due, and going online the same day brings it back. A paying player no longer gets it.
    game.skipTime(24h);
    game.setOnline(false);
    EXPECT_FALSE(DailyDeal::checkIsShow());
    EXPECT_EQ(KXSettings::getInteger("BubblesCrystalsDirectPayment_CountDays", 0), 6);
    game.setOnline(true);
    EXPECT_TRUE(DailyDeal::checkIsShow());
    UserProfile::getInstance()->setPayer();
    EXPECT_FALSE(DailyDeal::checkIsShow());
}

TEST(DailyDeal, TakesTheShotsOffersPlaceAndGivesShotsAndCrystals) {
    Driver game{seasoned({.lastLevel = 5, .crystals = 0})};
    countFromToday();
    // This has to follow countFromToday, which expects the offer not to be due yet and stores
    // today's date, so that the count set here is not raised again today.
    KXSettings::setInteger("BubblesCrystalsDirectPayment_CountDays", 6);
    // A single shot makes the level run out at once, which is when the shots offer would otherwise
    // come.
    Level level{game, {.rows = {"7......11"}, .shots = 1}};
    level.shoot(BubbleColor::Red);
    game.waitFor<DailyDeal>();
    game.wait(1);

    game.tapText("Get both");
    // The purchase finishes some time after the tap, so the test waits for the five shots before
    // it compares the crystals, which must be 10 both in the profile and in the backend's books.
    game.waitUntil([&] { return level->getLevelShoots() == 5; });
    EXPECT_EQ(UserProfile::getInstance()->getMoney(), 10);
    EXPECT_EQ(game.backend().books().number(currentAccount(), server::field::kCrystals), 10);
}

} // namespace
} // namespace test
