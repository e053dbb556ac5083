/*
 * Tests the special offers, the offer to players who have not paid yet, and the booster advert. An
 * offer comes from an installed package: some tests use the packages as they are and skip time to
 * get from one offer to the next, others write their own parameters with chooseWith. What is
 * bought then goes through the store's answer and its message, before balance and boosters are
 * compared. Packages, profile and offer belong to the running game, so each test that touches them
 * starts its game first.
 */
#include "dialogs/Kit.h"
#include "map/MainMap.h"
#include "map/SpecialOfferButton.h"
#include "state/GState.h"
#include "state/content/PackageManager.h"
#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "tests/shop/Shopping.h"
#include "tests/support/Level.h"
#include "tests/support/Pictures.h"
#include "tests/support/TempFolder.h"
#include "ui/KXLabelTTF.h"
#include "ui/KXStrings.h"
#include "utils/ScreenLocker.h"
#include "utils/TimeUtils.h"
#include "windows/offers/TZDynamicSpecialOffer.h"
#include "windows/offers/TZWindowDynamicSpecialOffer.h"
#include "windows/offers/TZWindowNonPayerOffer.h"
#include "windows/offers/TZWindowSpecialOffer.h"
#include "windows/shop/TZWindowBuy.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace test {
namespace {

using enum BusterType;
using OfferWindow = TZWindowDynamicSpecialOffer;

// The packages' own lengths. Shortly after the start the button reads 2d 23h for the first offer
// and 6d 23h for the second, and skipping a whole length ends the offer that is running.
constexpr std::chrono::days kFirstOfferLength{3};
constexpr std::chrono::days kSecondOfferLength{7};

TZDynamicSpecialOffer* offer() {
    return TZDynamicSpecialOffer::getInstance();
}

// Makes an offer with these parameters the only one that can be read, and chooses anew.
bool chooseWith(const std::string& parameters) {
    // Needs at least two installed offer packages, as at() throws otherwise. The files are
    // overwritten in place, so later choices in the same game read them too.
    const PackageManager* packages = PackageManager::getInstance();
    const auto installed = packages->getPackages(PackageManager::PackageType::SPECIAL_OFFER);
    // A tag that never closes cannot be parsed, which takes the first package out of the choice.
    writeFile(packages->getPackagePath(installed.at(0)) + "data.xml", "<broken");
    // The parameters become attributes of one element, so they are written as name='value' pairs
    // with spaces between them.
    writeFile(packages->getPackagePath(installed.at(1)) + "data.xml",
              fmt::format("<container><params {}/></container>", parameters));
    return offer()->checkNextOffer();
}

std::string storePrice(const std::string& productId, const std::string& discountId) {
    return UserShop::getInstance()->getStorePrice(productId, discountId);
}

void buyFirstOffer(Shopping& game) {
    // Finds the button by its discounted price, so the offer's window must be open and still show
    // that price.
    game.tapText(storePrice("crystals100coins25000", "special_offer"));
}

TEST(SpecialOffer, WritesItsCountdownInTheLargestUnits) {
    // Seconds appear only below one day: 3725 is 3600 + 120 + 5 and gives 1h 02m 05s, while 266400
    // is 3 * 86400 + 7200 and gives 3d 02h.
    const std::pair<int, const char*> cases[] = {{0, "0m 00s"},        {65, "1m 05s"},    {3599, "59m 59s"},
                                                 {3725, "1h 02m 05s"}, {86400, "1d 00h"}, {266400, "3d 02h"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TZDynamicSpecialOffer::formatCountdown(seconds), text);
    }
}

TEST(SpecialOffer, IsActiveOnlyForThePlayersThatItNames) {
    Shopping game{{.lastLevel = 30, .offers = true}};
    // A paidUser of 0 keeps the product for players who have not paid, and 1 for those who have.
    game.editProduct("crystals7", [](vyr::Product& product) { product.props["paidUser"] = "0"; });
    game.editProduct("crystals15", [](vyr::Product& product) {
        product.props["paidUser"] = "1";
        // The product itself is for payers, but a discount's own properties decide once it is
        // named: the one without any is open to both kinds of player.
        product.discounts = {{"anyone", {}, product.prices}, {"payers", {{"paidUser", "1"}}, product.prices}};
    });
    // The player is at level 30, so limits from 30 to 30 still let them in, and a minimum of 31
    // does not.
    const struct {
        const char* parameters;
        bool forNewcomer;
        bool forPayer;
    } cases[] = {
        {"product_id='gold12500'", true, true},
        {"product_id='gold12500' limit_min_level='30' limit_max_level='30'", true, true},
        {"product_id='gold12500' limit_min_level='31' limit_max_level='0'", false, false},
        {"product_id='gold12500' limit_min_level='many' limit_max_level='29'", false, false},
        {"product_id='gold12500' discount_id='unknown'", false, false},
        {"product_id='unknown'", false, false},
        {"product_id='crystals7'", true, false},
        {"product_id='crystals15' discount_id='anyone'", true, true},
        {"product_id='crystals15' discount_id='payers'", false, true},
    };
    // Newcomers come first because nothing here turns a payer back into one.
    for (const bool payer : {false, true}) {
        if (payer) {
            UserProfile::getInstance()->setPayer();
        }
        for (const auto& [parameters, forNewcomer, forPayer] : cases) {
            // Each case gets a countdown, as an offer with no time left is not active and would be
            // refused for that reason alone.
            EXPECT_EQ(chooseWith(std::string{"countdown_timer='600' "} + parameters),
                      payer ? forPayer : forNewcomer)
                << parameters;
        }
    }
    // The last case left an offer that is active for this payer. Asked about the map's start it
    // still says no, as its parameters do not name that place.
    EXPECT_FALSE(offer()->isActive("show_map_startup"));
}

TEST(SpecialOffer, LastsForItsCountdownAndThenUntilItsDate) {
    Shopping game{{.lastLevel = 30, .offers = true}};
    const std::int64_t start = TimeUtils::getUTCTime();
    // Without a countdown only the date counts, and a date equal to now has already passed.
    EXPECT_FALSE(chooseWith(fmt::format("product_id='gold12500' expiration_date='{}'", start)));
    ASSERT_TRUE(chooseWith(
        fmt::format("product_id='gold12500' countdown_timer='100' expiration_date='{}'", start + 500)));

    // The countdown of 100 runs first. When it ends at 100 the time left jumps up to 500 - 100 =
    // 400, and the offer is over at 500 itself, not one second later.
    const std::pair<int, int> cases[] = {{0, 100}, {99, 1}, {100, 400}, {499, 1}, {500, 0}};
    for (const auto& [elapsed, left] : cases) {
        // Each date is set from the start, so the cases do not add up.
        game.setDate(start + elapsed);
        EXPECT_EQ(offer()->getCountdownTimer(), left) << elapsed;
        EXPECT_EQ(offer()->isActive(), left > 0) << elapsed;
    }
}

TEST(SpecialOffer, NamesNoPictureOutsideItsPackageAndNothingThatTheStoreCannotSell) {
    Shopping game{{.lastLevel = 30, .offers = true}};
    ASSERT_TRUE(chooseWith(
        "product_id='gold12500' countdown_timer='9' big_image='../offer_1_treasure_trove/banner.png'"));
    EXPECT_EQ(offer()->getParameterFile("big_image"), "");
    // The button is not made without a picture from the package, but the window is, so callers of
    // the button's create have to expect null.
    EXPECT_EQ(SpecialOfferButton::create(), nullptr);
    EXPECT_NE(OfferWindow::create(), nullptr);

    // Without its store_id the product cannot be sold for real money, and the window is then not
    // made either.
    game.editProduct("gold12500", [](vyr::Product& product) { product.props.erase("store_id"); });
    EXPECT_EQ(OfferWindow::create(), nullptr);
}

// The package's places are design pixels, which the window puts on whole points.
TEST(SpecialOffer, PutsItsCountdownAndBonusOnWholePoints) {
    // The player already has Wealth, so the window shows coins in place of the booster: the coin
    // picture and the amount looked for below.
    Shopping game{{.lastLevel = 10, .boosters = {Wealth}, .offers = true}};
    // The expected places hold for this scale only. Halves are cut towards zero: -171 / 2 is -85.5
    // and becomes -85, 15 / 2 becomes 7, and 207 / 2 becomes 103.
    ASSERT_EQ(engine::contentScale(), 2);
    ASSERT_TRUE(
        chooseWith("product_id='crystals100coins25000' discount_id='special_offer' countdown_timer='600' "
                   "window_timer_x='-171' window_timer_y='15' booster_x='207' booster_y='-105' "
                   "booster_unavailable_coins='2000'"));
    auto* window = game.open(OfferWindow::create());
    ASSERT_NE(window, nullptr);

    const std::vector<KXLabelTTF*> labels = findAll<KXLabelTTF>(window);
    const auto countdown = std::ranges::find_if(
        labels, [](const KXLabelTTF* label) { return label->getString().ends_with("m 00s"); });
    ASSERT_NE(countdown, labels.end());
    const engine::Node* coins = picturesIn(window, "Dialogs/Buy/coins5.png").at(0);
    const engine::Node* amount = game.findText("2000");
    ASSERT_NE(amount, nullptr);
    // The place is that of the node around the label, not of the label itself.
    EXPECT_EQ((*countdown)->getParent()->getPosition(), engine::Vec2(-85, 7));
    EXPECT_EQ(coins->getPositionX(), 103);
    EXPECT_EQ(amount->getPosition(), engine::Vec2(103, -82));
}

TEST(SpecialOffer, ForRealMoneyComesWithItsBoosterOnlyWhenPaid) {
    Shopping game{{.lastLevel = 10, .coins = 0, .crystals = 0, .offers = true}};
    game.open(OfferWindow::create());
    // The window is opened once for both answers: a cancelled purchase must leave it there with
    // its price still to be tapped, and only the paid one gives it a result.
    game.storeAnswers(Outcome::Cancelled);
    buyFirstOffer(game);
    game.readStoreMessage(false);
    game.expectOwned({});

    game.storeAnswers(Outcome::Paid);
    buyFirstOffer(game);
    game.readStoreMessage(true);
    game.awaitResult();
    game.expectOwned({Lightning, Wealth});
    game.expectBalance({25000, 100});
}

// Its picture shows the product's crystals and coins, which the text is to name too, however a language
// groups the digits.
TEST(SpecialOffer, TheFirstNamesInEveryLanguageTheCurrencyThatItSells) {
    Shopping game{{.lastLevel = 10, .offers = true}};
    const Product product = UserShop::getInstance()->getProduct(offer()->getParameterString("product_id"));
    const std::string discount = offer()->getParameterString("discount_id");
    const std::string crystals = std::to_string(product.getProperty("crystals", discount, 0));
    const std::string coins = std::to_string(product.getProperty("coins", discount, 0));

    const PackageManager* packages = PackageManager::getInstance();
    const auto installed = packages->getPackages(PackageManager::PackageType::SPECIAL_OFFER);
    pugi::xml_document data;
    ASSERT_TRUE(data.load_file((packages->getPackagePath(installed.at(0)) + "data.xml").c_str()));
    const pugi::xml_node translations = data.select_node("/container/translations").node();
    // Fails if the list is empty or short, where the loop below would pass without checking every
    // language.
    ASSERT_EQ(std::distance(translations.begin(), translations.end()), 16);
    for (const pugi::xml_node language : translations.children()) {
        std::string text = language.attribute("description").value();
        // Turns 25,000 and 25.000 and 25 000 alike into 25000. The last separator is the no-break
        // space.
        for (const char* separator : {",", ".", " ", "\u00a0"}) {
            text = KXStrings::ReplaceAll(std::move(text), separator, "");
        }
        EXPECT_THAT(text, AllOf(HasSubstr(crystals), HasSubstr(coins))) << language.name();
    }
}

TEST(SpecialOffer, GivesItsBonusEvenIfItEndsDuringThePurchase) {
    Shopping game{{.lastLevel = 10, .coins = 0, .crystals = 0, .boosters = {Wealth}, .offers = true}};
    // The window goes away by itself when the offer ends, so a plain pointer would dangle. The
    // weak one turns empty, which the wait below relies on.
    const engine::WeakRef window = game.open(OfferWindow::create());
    buyFirstOffer(game);
    // The time is skipped only once the store has reported success, so that the offer ends between
    // the payment and the closing of the message.
    game.waitForText(kit::windowTexts("purchase_result")["success"]);
    game.skipTime(kFirstOfferLength);
    game.waitUntil([&] { return !window; });

    game.readStoreMessage(true);
    // The product's 25000 coins and another 2000 in place of Wealth, which the player already has.
    game.expectBalance({27000, 100});
    // The window that started the purchase is gone by now, and must not leave the screen locked.
    EXPECT_EQ(game.find<ScreenLocker>(), nullptr);
}

TEST(SpecialOffer, ForCrystalsAsksOnceForMoreAndDeliversItsGoods) {
    Shopping game{{.lastLevel = 30, .coins = 0, .crystals = 3, .offers = true}};
    ASSERT_TRUE(chooseWith("product_id='golden_hoard' countdown_timer='600'"));
    game.open(OfferWindow::create());
    game.tapText("15");
    // Closing the currency shop without buying must neither charge anything nor bring it up a
    // second time.
    game.tap(game.awaitCurrencyShop()->getCloseButton());
    game.expectBalance({0, 3});
    EXPECT_EQ(game.find<TZWindowBuy>(), nullptr);

    UserProfile::getInstance()->addMoney(20, true);
    game.tapText("15");
    game.awaitResult();
    // 3 crystals and the 20 added make 23, of which the offer takes 15.
    game.expectBalance({20000, 8});
}

TEST(SpecialOffer, OpensAtTheStartOfOneLevelInARun) {
    Driver game{seasoned({.lastLevel = 40, .offers = true}, withLevel(41))};
    // The first offer does not open at a level's start, and asking for it must not use up the one
    // showing that the second gets below.
    EXPECT_FALSE(offer()->showBeginLevelOnce({}));
    game.skipTime(kFirstOfferLength);
    ASSERT_TRUE(offer()->checkNextOffer());

    game.showScene(TZGame::scene(kMainMapId, 41));
    game.waitForText("Golden Hoard");
    // The level's start has already shown the offer, so a further request in the same run is
    // refused.
    EXPECT_FALSE(offer()->showBeginLevelOnce({}));
}

TEST(SpecialOfferButton, FollowsOneOfferAfterAnotherAndThenHides) {
    Shopping game{{.lastLevel = 30, .offers = true}};
    auto* button = place(game.scene(), SpecialOfferButton::create(), kit::kCenter);
    game.waitForText("2d 23h");
    game.tap(game.find<KXButton>());
    game.waitForText("Treasure Trove");

    game.skipTime(kFirstOfferLength);
    // The window is still open when its offer runs out, and has to close without a tap. The button
    // stays and moves on to the second offer.
    game.waitUntilGone<OfferWindow>();
    game.waitForText("6d 23h");
    game.wait(1);
    game.tap(game.find<KXButton>());
    game.waitForText("Golden Hoard");

    game.skipTime(kSecondOfferLength);
    // No offer follows the second, so both the button and the window opened from it have to go.
    game.waitUntil([&] { return !button->isVisible() && !game.find<OfferWindow>(); });
}

TEST(SpecialOffer, GreetsThePlayerOnTheMapAndStaysAtItsSide) {
    Shopping game{{.lastLevel = 12, .events = false, .offers = true}};
    game.showScene(MainMap::scene(kMainMapId, 0));
    // Other dialogs may come up before the offer, so the top one is closed each time round. The
    // check in front keeps the offer itself from being closed.
    game.waitUntil([&] {
        if (!game.find<OfferWindow>()) {
            KXDialog::closeTopDialog();
        }
        return game.find<OfferWindow>() != nullptr;
    });
    game.waitUntil([&] {
        KXDialog::closeTopDialog();
        return !game.find<KXDialog>();
    });

    game.wait(1);
    game.tap(findAll<KXButton>(game.waitFor<SpecialOfferButton>()).front());
    game.waitFor<OfferWindow>();
}

TEST(NonPayerOffer, KeepsTheRhythmThatTheBackendSets) {
    Shopping game{{}};
    // The settings read product:first:interval. With 3:5 the offer is due in session 3 + 1 = 4 and
    // each fifth one after it, so 9 and 14. A zero, a missing part or something that is no number
    // turns it off.
    const struct {
        const char* settings;
        std::vector<int> sessions;
    } cases[] = {
        {"crystals45:3:5", {4, 9, 14}},
        {"crystals45:11:1", {12, 13, 14}},
        {"crystals45:0:5", {}},
        {"crystals45:3:0", {}},
        {"crystals45:3:x", {}},
        {"crystals45:3", {}},
        {"", {}},
    };
    for (const auto& [settings, sessions] : cases) {
        profile::write<std::string>("nonpayer_offer_conversion", settings);
        std::vector<int> due;
        for (std::uint16_t session = 1; session <= 14; ++session) {
            UserProfile::getInstance()->setSessionCounter(session);
            if (TZWindowNonPayerOffer::checkIsNeedShow()) {
                due.push_back(session);
            }
        }
        EXPECT_EQ(due, sessions) << settings;
    }
}

TEST(NonPayerOffer, ShowsOnceInASessionAndNeverAfterAPayment) {
    Shopping game{{.crystals = 0}};
    int continued = 0;
    // Both calls share one counter. By the end of the purchase it stands at 2, so the refused call
    // has let the game go on as well as the one that showed the window.
    const auto show = [&] { return TZWindowNonPayerOffer::show([&] { ++continued; }); };
    UserProfile::getInstance()->setSessionCounter(4);
    ASSERT_TRUE(show());
    EXPECT_FALSE(show());
    EXPECT_EQ(continued, 1);

    game.wait(1);
    game.tapText("1.99 USD");
    game.readStoreMessage(true);
    game.expectBalance({5000, 45});
    EXPECT_EQ(continued, 2);
    // A new session lifts the limit of one showing, which leaves the payment as the reason for the
    // refusal.
    UserProfile::getInstance()->setSessionCounter(9);
    EXPECT_FALSE(show());
}

TEST(NonPayerOffer, WaitsOnTheMapForAPlayerWhoReturnsToIt) {
    Shopping game{{.lastLevel = 12}};
    UserProfile::getInstance()->setSessionCounter(4);
    // Marks the map as one that the player has been on before in this run, so this entry counts as
    // a return.
    GState::getInstance()->setMapFirstStart(false);
    game.showScene(MainMap::scene(kMainMapId, 0));
    game.waitFor<TZWindowNonPayerOffer>();
}

TEST(BoosterAdvert, NotesTheInterestAndStaysOpen) {
    Shopping game{{}};
    auto* window = game.open(TZWindowSpecialOffer::create(static_cast<int>(Bomb)));
    EXPECT_THAT(game.texts(), Contains(HasSubstr("tried Bomb?")));
    game.tapText("I want it!");
    game.wait(1);
    // The tap alone gives no result. It is noted in the window and handed over on closing, which
    // is why the close button reports kBuyNowTag below.
    EXPECT_FALSE(game.result);
    game.tap(window->getCloseButton());
    EXPECT_EQ(game.awaitResult(), TZWindowSpecialOffer::kBuyNowTag);
}

} // namespace
} // namespace test
