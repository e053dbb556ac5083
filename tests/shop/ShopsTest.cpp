#include "dialogs/Kit.h"
#include "dialogs/TZShopItem.h"
#include "dialogs/TZUnlimitedLivesMark.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "state/player/UserProfile.h"
#include "tests/shop/Shopping.h"
#include "tests/support/Pictures.h"
#include "tests/support/TempFolder.h"
#include "ui/KXLabelTTF.h"
#include "utils/Localization.h"
#include "windows/shop/TZWindowBuy.h"
#include "windows/shop/TZWindowBuyColorBottle.h"
#include "windows/shop/TZWindowBuyItem.h"
#include "windows/shop/TZWindowBuyLives.h"
#include "windows/shop/TZWindowShop.h"
#include "windows/shop/TZWindowTutorial.h"
#include "windows/social/PopFriends.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>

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
        // At the top left.
        const auto packs = game.findAll<TZWindowBuyItem>();
        const auto pack = std::ranges::find(packs, kit::point(-240, 100), &TZWindowBuyItem::getPosition);
        const std::string first = pack == packs.end() ? "" : (*pack)->getProductId();
        EXPECT_EQ(game.findText("15"), nullptr);
        shop->close();
        game.awaitResult();
        return first;
    };
    EXPECT_EQ(firstPack(), "crystals7");
    UserProfile::getInstance()->setPayer();
    EXPECT_EQ(firstPack(), "crystals600");
}

using Quad = std::array<engine::Vec2, 4>;

// In the space of `space`: the corners of the painted part of a label's text, in turn around it.
Quad inkOf(KXLabelTTF& label, const engine::Node& space) {
    engine::Label* text = label.getLabel();
    const engine::Rect area = text->getTexture()->getPaintedArea();
    const engine::Size size = text->getContentSize();
    // Texture coordinates run down from the top.
    const auto corner = [&](float u, float v) {
        return space.convertToNodeSpace(text->convertToWorldSpace({u * size.width, (1 - v) * size.height}));
    };
    return {corner(area.minX(), area.maxY()), corner(area.maxX(), area.maxY()),
            corner(area.maxX(), area.minY()), corner(area.minX(), area.minY())};
}

bool inside(const Quad& quad, engine::Vec2 point) {
    int side = 0;
    for (size_t corner = 0; corner < quad.size(); ++corner) {
        const engine::Vec2 edge = quad[(corner + 1) % quad.size()] - quad[corner];
        const engine::Vec2 towards = point - quad[corner];
        const float cross = edge.x * towards.y - edge.y * towards.x;
        side += cross > 0 ? 1 : cross < 0 ? -1 : 0;
    }
    return std::abs(side) == static_cast<int>(quad.size());
}

// A sprite, and the pixels of its picture file.
struct Picture {
    Picture(engine::Node* node, const std::string& file)
        : sprite(dynamic_cast<engine::Sprite*>(node)),
          image(engine::Image::decode(engine::Files::read(file).value()).value()) {}

    // In the sprite's own space.
    static engine::Rect boundsOf(const Quad& quad) {
        engine::Vec2 low = quad[0];
        engine::Vec2 high = quad[0];
        for (const engine::Vec2& corner : quad) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        return engine::Rect::between(low, high);
    }

    bool holds(const engine::Rect& area) const {
        const engine::Size size = sprite->getContentSize();
        return area.minX() >= 0 && area.minY() >= 0 && area.maxX() <= size.width &&
               area.maxY() <= size.height;
    }

    // How many of the picture's pixels under the quad, which lies in the sprite's space, are less opaque.
    int clearPixelsUnder(const Quad& quad, int alpha) const {
        return countUnder(quad, [&](int a) { return a < alpha; });
    }
    int opaquePixelsUnder(const Quad& quad, int alpha) const {
        return countUnder(quad, [&](int a) { return a >= alpha; });
    }

    engine::Sprite* sprite;
    engine::Image image;

private:
    int countUnder(const Quad& quad, const std::function<bool(int)>& counts) const {
        const float perPoint = image.width / sprite->getContentSize().width;
        // The pixels, from the top, of the quad's bounds.
        const engine::Rect bounds = boundsOf(quad);
        const int left = std::max(0, static_cast<int>(bounds.minX() * perPoint));
        const int right = std::min(image.width, static_cast<int>(std::ceil(bounds.maxX() * perPoint)));
        const int top = std::max(0, image.height - static_cast<int>(std::ceil(bounds.maxY() * perPoint)));
        const int bottom = std::min(image.height, image.height - static_cast<int>(bounds.minY() * perPoint));
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const engine::Vec2 middle{(x + 0.5f) / perPoint, (image.height - y - 0.5f) / perPoint};
                count += inside(quad, middle) && counts(image.at(x, y).a);
            }
        }
        return count;
    }
};

constexpr char kRibbon[] = "Dialogs/Buy/ribbon_for_best.png";
constexpr char kHeart[] = "Dialogs/BeginEndLevel/button_heart.png";
// The alpha from which a picture's pixel hides what lies under it, and from which a text can stand on it.
constexpr int kOpaque = 128;
constexpr int kSolid = 250;
// The ribbon's text stands on a line as many design pixels above the ribbon's foot as this, where its band
// ends, so as to leave the pack below free: the band holds what stands on the line.
constexpr float kLine = 6;
// The tips of letters that reach below the line hang out of the band, and out of the ribbon's foot by as many
// design pixels as this at most.
constexpr float kDescent = 2;

// The ribbon hangs across the foot of the best pack's price: it covers no other text, and its own lies on
// it, in the language shown.
void expectRibbonsHoldTheirTextsAlone(TZWindowBuy* shop, const std::string& language) {
    const std::vector<KXLabelTTF*> labels = findAll<KXLabelTTF>(shop);
    for (engine::Node* node : picturesIn(shop, kRibbon)) {
        const Picture ribbon{node, kRibbon};
        KXLabelTTF* own = findAll<KXLabelTTF>(ribbon.sprite).at(0);
        for (KXLabelTTF* label : labels) {
            if (label != own && label->getLabel()) {
                const Quad ink = inkOf(*label, *ribbon.sprite);
                EXPECT_EQ(ribbon.opaquePixelsUnder(ink, kOpaque), 0)
                    << language << ": the ribbon covers \"" << label->getString()
                    << "\", whose text runs from " << Picture::boundsOf(ink).minY() * engine::contentScale()
                    << " to " << Picture::boundsOf(ink).maxY() * engine::contentScale()
                    << " design pixels above the ribbon's foot";
            }
        }
        const engine::Rect bounds = Picture::boundsOf(inkOf(*own, *ribbon.sprite));
        const engine::Size size = ribbon.sprite->getContentSize();
        const float line = kit::toPoints(kLine);
        const Quad onTheLine{{{bounds.minX(), std::max(bounds.minY(), line)},
                              {bounds.maxX(), std::max(bounds.minY(), line)},
                              {bounds.maxX(), bounds.maxY()},
                              {bounds.minX(), bounds.maxY()}}};
        EXPECT_EQ(ribbon.clearPixelsUnder(onTheLine, kSolid), 0)
            << language << ": \"" << own->getString() << "\"";
        EXPECT_GE(bounds.minX(), 0) << language;
        EXPECT_LE(bounds.maxX(), size.width) << language;
        EXPECT_LE(bounds.maxY(), size.height) << language;
        EXPECT_GE(bounds.minY(), -kit::toPoints(kDescent)) << language;
    }
}

// The corners of a node's box, in turn around it, in the space of `space`.
Quad boxOf(const engine::Node& node, const engine::Node& space) {
    const engine::Size size = node.getContentSize();
    const auto corner = [&](float x, float y) {
        return space.convertToNodeSpace(node.convertToWorldSpace({x, y}));
    };
    return {corner(0, 0), corner(size.width, 0), corner(size.width, size.height), corner(0, size.height)};
}

bool holds(const engine::Node& root, const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (node == &root) {
            return true;
        }
    }
    return false;
}

// The ribbon of a payer's largest pack hangs down towards the pack below it, and stops short of every picture
// of that pack, its amount's plate too.
void expectRibbonsLeaveTheOtherPacksFree(TZWindowBuy* shop) {
    for (engine::Node* node : picturesIn(shop, kRibbon)) {
        const Picture ribbon{node, kRibbon};
        for (TZWindowBuyItem* pack : findAll<TZWindowBuyItem>(shop)) {
            if (holds(*pack, ribbon.sprite)) {
                continue;
            }
            std::vector<engine::Node*> pictures;
            std::ranges::copy(findAll<engine::Sprite>(pack), std::back_inserter(pictures));
            std::ranges::copy(findAll<engine::NineSlice>(pack), std::back_inserter(pictures));
            for (engine::Node* picture : pictures) {
                const Quad under = boxOf(*picture, *ribbon.sprite);
                EXPECT_EQ(ribbon.opaquePixelsUnder(under, kOpaque), 0)
                    << "the ribbon covers a picture of \"" << pack->getProductId() << "\" whose top is "
                    << Picture::boundsOf(under).maxY() * engine::contentScale()
                    << " design pixels above the ribbon's foot";
            }
        }
    }
}

void expectHoursInsideTheirHearts(TZWindowBuy* shop) {
    for (TZUnlimitedLivesMark* badge : findAll<TZUnlimitedLivesMark>(shop)) {
        const Picture heart{picturesIn(badge, kHeart).at(0), kHeart};
        KXLabelTTF* hours = findAll<KXLabelTTF>(badge).at(0);
        const Quad text = inkOf(*hours, *heart.sprite);
        EXPECT_TRUE(heart.holds(Picture::boundsOf(text))) << hours->getString();
        EXPECT_EQ(heart.clearPixelsUnder(text, kSolid), 0) << hours->getString();
    }
}

// The best buy's ribbon hangs over the top of the pack below it, where a payer has one. It shows whole there,
// as at the foot of the shop: hiding it changes about as many pixels in both places, a few more over the
// pack, and an eighth fewer where that pack's plate covers the ribbon's foot.
TEST(CurrencyShop, ShowsAPayersBestBuyRibbonWholeOverThePackBelowIt) {
    Shopping game{{}};
    const auto ribbonShown = [&] {
        auto* shop = game.open(TZWindowBuy::create());
        game.settlePicture();
        const std::size_t area = shownAreaOf(game, *picturesIn(shop, kRibbon).at(0));
        shop->close();
        game.awaitResult();
        return area;
    };
    const std::size_t atTheFoot = ribbonShown();
    UserProfile::getInstance()->setPayer();
    const std::size_t overAPack = ribbonShown();
    EXPECT_GT(atTheFoot, 0);
    EXPECT_GE(overAPack * 100, atTheFoot * 97);
}

class CurrencyShopAtSize : public TestWithParam<desktop::FrameSize> {};

// The pack's price, the ribbon's text and the badge's hours stand at fixed places in fixed sizes, so it is
// for the pictures to leave them room.
TEST_P(CurrencyShopAtSize, KeepsThePricesAndThePackBelowClearOfTheRibbonAndTheHoursInsideTheirHeart) {
    Shopping game{{}, {.boot = Boot::BlankScene, .size = GetParam()}};
    const auto look = [&](const std::string& language, auto&& expectations) {
        ASSERT_TRUE(Localization::getInstance()->switchLocale(language));
        auto* shop = game.open(TZWindowBuy::create());
        for (const auto tab :
             {TZWindowBuySections::Crystals, TZWindowBuySections::Coins, TZWindowBuySections::Bundles}) {
            shop->setOpenTab(tab);
            game.wait(1);
            // A label measures its text when it is first drawn.
            game.draw();
            expectations(shop);
        }
        shop->close();
        game.awaitResult();
    };
    for (const Localization::LocaleInfo& locale : Localization::locales) {
        look(locale.code, [&](TZWindowBuy* shop) { expectRibbonsHoldTheirTextsAlone(shop, locale.code); });
    }
    look("en", expectHoursInsideTheirHearts);

    // A payer sees the largest pack first, with another pack's amount plate below its ribbon.
    UserProfile::getInstance()->setPayer();
    for (const std::string language : {"en", "de"}) {
        look(language, [&](TZWindowBuy* shop) {
            expectRibbonsHoldTheirTextsAlone(shop, language + ", for a payer");
            expectRibbonsLeaveTheOtherPacksFree(shop);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CurrencyShopAtSize,
                         Values(desktop::FrameSize{1280, 720}, desktop::FrameSize{960, 640}));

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
