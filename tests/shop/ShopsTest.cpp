#include "dialogs/Kit.h"
#include "dialogs/TZShopItem.h"
#include "engine/platform/Files.h"
#include "state/player/UserProfile.h"
#include "tests/shop/Shopping.h"
#include "tests/support/Pictures.h"
#include "tests/support/TempFolder.h"
#include "utils/Localization.h"
#include "windows/shop/TZWindowBuy.h"
#include "windows/shop/TZWindowBuyColorBottle.h"
#include "windows/shop/TZWindowBuyItem.h"
#include "windows/shop/TZWindowBuyLives.h"
#include "windows/shop/TZWindowShop.h"
#include "windows/shop/TZWindowTutorial.h"
#include "windows/social/PopFriends.h"

namespace test {
namespace {

using enum BusterType;

constexpr char kSelectionBorder[] = "Dialogs/Shop/orb_select_border.png";

TZShopItem* cellOf(Driver& game, BusterType type) {
    const auto cells = game.findAll<TZShopItem>();
    return *std::ranges::find(cells, type, &TZShopItem::getBusterType);
}

TZWindowBuyItem* packOf(Driver& game, const std::string& productId) {
    const auto packs = game.findAll<TZWindowBuyItem>();
    return *std::ranges::find(packs, productId, &TZWindowBuyItem::getProductId);
}

TEST(BoosterShop, SellsByItsButtonAndByASecondTap) {
    Shopping game{{.lastLevel = 30, .coins = 5000, .crystals = 50}};
    auto* shop = game.open(TZWindowShop::create());
    EXPECT_EQ(shop->getSelectedType(), Additional4Lives);

    // The buy button carries an empty caption beside its price.
    const auto buttons = findAll<KXButton>(shop);
    const auto buy = std::ranges::find_if(
        buttons, [](KXButton* button) { return std::ranges::count(textsIn(button), "45") == 1; });
    ASSERT_NE(buy, buttons.end());
    game.tap(*buy);
    game.waitForText("It's yours!");
    game.expectOwned({Additional4Lives});

    game.tap(cellOf(game, Wealth));
    game.waitForText("Lasts one level");
    game.expectBalance({5000, 5});
    for (int tap = 0; tap < 2; ++tap) {
        game.tap(cellOf(game, Wealth));
        game.expectBalance({4000, 5});
    }
    game.expectOwned({Additional4Lives, Wealth});
    EXPECT_THAT(game.texts(), IsSupersetOf({"4000", "5", "It's yours!"}));

    game.tapText("Back");
    game.awaitResult();
}

TEST(BoosterShop, ALockedBoosterNamesItsLevelAndHasHelpButIsNotSold) {
    Shopping game{{.lastLevel = 8, .crystals = 500}};
    auto* shop = game.open(TZWindowShop::create(Bomb));
    EXPECT_THAT(game.texts(), Contains("Unlocks at level 14"));

    game.tap(cellOf(game, Bomb));
    game.expectOwned({});
    game.tap(shop->convertToWorldSpace(kit::point(-400, -250)));
    EXPECT_EQ(game.waitFor<TZWindowTutorial>()->getPage(), 53);
}

TEST(BoosterShop, APlayerWhoIsShortBuysCoinsAndThenGetsTheBooster) {
    Shopping game{{.lastLevel = 30, .coins = 100, .crystals = 0}};
    game.open(TZWindowShop::create(Wealth));
    game.tap(cellOf(game, Wealth));
    EXPECT_EQ(game.awaitCurrencyShop()->getOpenTab(), TZWindowBuySections::Coins);

    game.tap(packOf(game, "gold12500"));
    game.readStoreMessage(true);
    game.waitUntilGone<TZWindowBuy>();
    game.expectOwned({Wealth});
    game.expectBalance({11600, 0});
}

// How many pixels of the area differ between the two pictures of the screen by more than a faint flicker.
int changedPixels(const engine::Image& before, const engine::Image& after, const engine::Rect& area) {
    constexpr int kFlicker = 24;
    int changed = 0;
    for (int y = std::max(0, int(area.minY())); y < std::min(before.height, int(area.maxY())); ++y) {
        for (int x = std::max(0, int(area.minX())); x < std::min(before.width, int(area.maxX())); ++x) {
            const engine::Rgba a = before.at(x, before.height - 1 - y);
            const engine::Rgba b = after.at(x, after.height - 1 - y);
            changed += std::abs(a.r - b.r) > kFlicker || std::abs(a.g - b.g) > kFlicker ||
                       std::abs(a.b - b.b) > kFlicker;
        }
    }
    return changed;
}

class BoosterShopAtSize : public TestWithParam<desktop::FrameSize> {};

// Only the sparkle moves in a cell, and it lies beneath the booster's picture: the light must reach past it.
TEST_P(BoosterShopAtSize, TheSelectedCellSparklesAroundItsBooster) {
    Shopping game{{.lastLevel = 30}, {.boot = Boot::BlankScene, .size = GetParam()}};
    game.open(TZWindowShop::create());
    const std::vector<engine::Node*> border = picturesIn(cellOf(game, Additional4Lives), kSelectionBorder);
    ASSERT_THAT(border, SizeIs(1));
    const engine::Rect cell = border[0]->getWorldBox();

    // Labels are drawn from the first picture on, and so the sparkle is watched from the second.
    game.capture();
    game.step();
    const engine::Image first = game.capture();
    int mostChanged = 0;
    for (int look = 0; look < 6; ++look) {
        game.wait(0.25);
        mostChanged = std::max(mostChanged, changedPixels(first, game.capture(), cell));
    }
    EXPECT_GE(mostChanged, 0.01 * cell.size.width * cell.size.height)
        << "of " << cell.size.width << " x " << cell.size.height;
}

INSTANTIATE_TEST_SUITE_P(Screens, BoosterShopAtSize,
                         Values(desktop::FrameSize{1280, 720}, desktop::FrameSize{1024, 768},
                                desktop::FrameSize{960, 640}));

TEST(CurrencyShop, StaysUsableUntilAPurchaseSucceeds) {
    Shopping game{{.coins = 0, .crystals = 0}};
    game.open(TZWindowBuy::create());

    for (const Outcome outcome : {Outcome::Cancelled, Outcome::Failed}) {
        game.storeAnswers(outcome);
        game.tap(packOf(game, "crystals45"));
        game.readStoreMessage(false);
        game.expectBalance({0, 0});
    }

    game.storeAnswers(Outcome::Paid);
    game.tapText("Bundles");
    game.step(6);
    game.tap(packOf(game, "crystals250coins50000"));
    game.expectBalance({0, 0}); // New cells ignore taps at first.

    game.tap(packOf(game, "crystals50coins10000"));
    game.readStoreMessage(true);
    game.awaitResult();
    game.expectBalance({10000, 50});
}

TEST(CurrencyShop, ShowsPayersTheLargestCrystalPackFirstAndNothingThatTheCatalogueLacks) {
    Shopping game{{}};
    game.editProduct("crystals15", [](vyr::Product& product) { product = {}; });
    const auto firstPack = [&] {
        auto* shop = game.open(TZWindowBuy::create());
        const std::string first = game.findAll<TZWindowBuyItem>().front()->getProductId();
        EXPECT_EQ(game.findText("15"), nullptr);
        shop->close();
        game.awaitResult();
        return first;
    };
    EXPECT_EQ(firstPack(), "crystals7");
    UserProfile::getInstance()->setPayer();
    EXPECT_EQ(firstPack(), "crystals600");
}

TEST(LivesWindow, FollowsTheClockAndSellsARefill) {
    Shopping game{{.crystals = 7, .lives = 1}};
    game.open(TZWindowBuyLives::create());
    EXPECT_THAT(game.texts(),
                AllOf(Contains("1"), Contains(StartsWith("29:5")), Not(Contains("Ask friends"))));
    game.skipTime(40min);
    game.waitForText("2");
    EXPECT_THAT(game.texts(), Contains(StartsWith("19:5")));

    game.tapText("Refill all lives");
    EXPECT_EQ(game.awaitResult(), 1);
    EXPECT_EQ(UserProfile::getInstance()->getLives(), 5);
    game.expectBalance({5000, 2});
}

TEST(LivesWindow, LetsASignedInPlayerAskFriends) {
    Shopping game{{.lives = 0, .signedIn = true}};
    auto* window = game.open(TZWindowBuyLives::create());
    game.tapText("Ask friends");
    game.waitFor<PopFriends>();
    EXPECT_TRUE(window->getIsOpen());
    EXPECT_EQ(window->getTag(), 2);
}

TEST(ColourBottle, ReportsWhetherItWasBought) {
    Shopping game{{.crystals = 3}};
    game.tap(game.open(TZWindowBuyColorBottle::create(BubbleColor::Red))->getCloseButton());
    EXPECT_EQ(game.awaitResult(), 0);

    game.open(TZWindowBuyColorBottle::create(BubbleColor::Orange));
    game.tapText("1");
    EXPECT_EQ(game.awaitResult(), 1);
    game.expectBalance({5000, 2});

    game.editProduct("bubble_color", [](vyr::Product& product) { product = {}; });
    EXPECT_EQ(TZWindowBuyColorBottle::create(BubbleColor::Red), nullptr);
}

TEST(HelpPages, GoRoundThoseThatHaveAPicture) {
    Shopping game{{}};
    auto* help = game.open(TZWindowTutorial::create(0));
    const auto turn = [&](int tag) {
        const auto arrows = findAll<KXButton>(help->getContentLayer());
        game.tap(*std::ranges::find(arrows, tag, &KXButton::getTag));
        game.wait(0.2);
    };
    for (int page = 46; page <= TZWindowTutorial::kPauseMenuPage; ++page) {
        EXPECT_EQ(help->getPage(), page);
        EXPECT_TRUE(game.findText(Localization::getInstance()->getTutorialsDictionary(page)["description"]));
        turn(1);
    }
    EXPECT_EQ(help->getPage(), 46);
    turn(-1);
    EXPECT_EQ(help->getPage(), 67);
}

TEST(HelpPages, AListIsLeafedThroughByClosing) {
    Shopping game{{}};
    auto* help = game.open(TZWindowTutorial::create("50:47"));
    EXPECT_EQ(help->getPage(), 50);
    game.tap(help->getCloseButton());
    game.wait(1);
    EXPECT_EQ(help->getPage(), 47);
    game.tap(help->getCloseButton());
    game.awaitResult();
}

// A language file without help pages must not send the search round for ever.
TEST(HelpPages, WithoutAnyPageTheWindowStillOpensAndCloses) {
    Shopping game{{}};
    std::string language = engine::Files::read("Languages/en.xml").value();
    const std::size_t pages = language.find("<tutorials>") + std::string_view{"<tutorials>"}.size();
    language.erase(pages, language.find("</tutorials>") - pages);
    const TempFolder texts;
    writeFile(texts / "Languages/en.xml", language);
    std::vector<std::string> paths = engine::Files::searchPaths();
    paths.insert(paths.begin(), texts.path().string());
    engine::Files::setSearchPaths(paths);
    ASSERT_TRUE(Localization::getInstance()->reloadLocale());

    auto* help = game.open(TZWindowTutorial::create(50));
    EXPECT_EQ(help->getPage(), 50);
    game.tap(help->getCloseButton());
    game.awaitResult();
}

} // namespace
} // namespace test
