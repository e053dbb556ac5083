// Where the selling windows put their parts, and in what lettering.

#include "dialogs/Kit.h"
#include "dialogs/TZPrice.h"
#include "dialogs/TZSelectorBlink.h"
#include "dialogs/TZUnlimitedLivesMark.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"
#include "state/shop/UserShop.h"
#include "tests/support/Measure.h"
#include "tests/support/Pictures.h"
#include "tests/support/Player.h"
#include "ui/KXButton.h"
#include "ui/KXLabelTTF.h"
#include "utils/Localization.h"
#include "utils/TimeUtils.h"
#include "windows/offers/TZDynamicSpecialOffer.h"
#include "windows/offers/TZWindow4LifeLost.h"
#include "windows/offers/TZWindowBubblesCrystalsDirectPayment.h"
#include "windows/offers/TZWindowBuyOrbAndBonusLives.h"
#include "windows/offers/TZWindowDynamicSpecialOffer.h"
#include "windows/offers/TZWindowNonPayerOffer.h"
#include "windows/offers/TZWindowSpecialOffer.h"
#include "windows/shop/TZWindowBuy.h"
#include "windows/shop/TZWindowBuyAdditionalBubblesAndOrbs.h"
#include "windows/shop/TZWindowBuyLives.h"
#include "windows/shop/TZWindowNewOrbAvailable.h"
#include "windows/shop/TZWindowShop.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

namespace test {
namespace {

using enum BusterType;
using engine::kBlack;
using engine::kWhite;

constexpr engine::Color kPriceText{18, 62, 0};
constexpr engine::Color kPriceOutline{230, 255, 190};

template <typename Window>
Window* opened(Driver& game, Window* window) {
    window->open();
    game.wait(1);
    return window;
}

// The start-up's replies may still rewrite the profile and the store's prices: let them come in first.
void settle(Driver& game) {
    game.waitForBackend();
    game.waitUntil([] { return !UserShop::getInstance()->getStorePrice("crystals7", {}).empty(); });
}

KXLabelTTF* labelOf(Driver& game, const std::string& text) {
    return dynamic_cast<KXLabelTTF*>(game.findText(text));
}

engine::Node* pictureIn(engine::Node* root, const std::string& name) {
    const std::vector<engine::Node*> pictures = picturesIn(root, name);
    return pictures.empty() ? nullptr : pictures.front();
}

engine::Node* parentOf(engine::Node* node) {
    return node ? node->getParent() : nullptr;
}

// The button's own caption is not its price.
KXLabelTTF* priceOn(KXButton* button) {
    for (KXLabelTTF* label : findAll<KXLabelTTF>(button)) {
        if (label != button->getTextLabel()) {
            return label;
        }
    }
    return nullptr;
}

std::string boosterName(BusterType booster) {
    return Localization::getInstance()->getExtrasDictionary(static_cast<int>(booster))["name"];
}

TEST(BoosterAdvert, HeadsItsFrameAndSellsFromItsFoot) {
    Driver game{returning({})};
    auto* window = opened(game, TZWindowSpecialOffer::create(static_cast<int>(FireBall)));
    auto* buy = window->getContentLayer()->getChildByTag<KXButton>(TZWindowSpecialOffer::kBuyNowTag);
    ASSERT_NE(buy, nullptr);

    expectLayout({
        {"heading", labelOf(game, kit::popupTexts("pop_SPECIAL_OFFER")["title"]), {{0, 240}, 1}},
        {"buy button", buy, {{0, -240}, 2}},
    });
    EXPECT_EQ(letteringOf(*buy->getTextLabel()), (Lettering{38, kWhite, kBlack}));
}

// Both windows offer the only booster that the player can buy, which costs crystals.
TEST(StuckOffer, NamesItsBoosterAboveThePriceAndThePriceInCrystals) {
    Driver game{returning({.lastLevel = 8})};
    auto* stuck = opened(game, TZWindow4LifeLost::create());
    ASSERT_EQ(stuck->getBuster(), Additional4Lives);
    auto* price = labelOf(game, "45");
    ASSERT_NE(price, nullptr);
    auto* buy = dynamic_cast<KXButton*>(price->getParent());
    ASSERT_NE(buy, nullptr);

    expectLayout({
        {"name", labelOf(game, boosterName(Additional4Lives)), {{100, 160}, 1}},
        {"buy button", buy, {{100, 100}, 2}},
        {"price", price, {{25, -5}, 2}},
        {"crystal", pictureIn(buy, "Dialogs/Shop/priceIconCrystal.png"), {{-60, -1}, 10}},
        {"help button", parentOf(pictureIn(stuck, "Dialogs/Shop/buttonHelpNormal.png")), {{-80, 190}, 11}},
    });
    EXPECT_EQ(letteringOf(*price), (Lettering{56, kPriceText, kPriceOutline}));
    EXPECT_EQ(letteringOf(*buy->getTextLabel()), (Lettering{44, kWhite, kBlack}));
    // The orb shares the sparkle's level, and lies over it.
    engine::Node* orb =
        pictureIn(stuck, fmt::format("shop_sphere_{}.png", static_cast<int>(Additional4Lives)));
    const std::vector<TZSelectorBlink*> sparkles = findAll<TZSelectorBlink>(stuck);
    ASSERT_TRUE(orb && !sparkles.empty());
    EXPECT_EQ(orb->getZOrder(), sparkles.front()->getZOrder());
    EXPECT_TRUE(drawnOver(*orb, *sparkles.front()));
    stuck->close();
    game.wait(1);

    auto* outOfLives = opened(game, TZWindowBuyOrbAndBonusLives::create());
    buy = dynamic_cast<KXButton*>(parentOf(labelOf(game, "45")));
    expectLayout({
        {"name", labelOf(game, boosterName(Additional4Lives)), {{120, 180}, 1}},
        {"buy button", buy, {{120, 120}, 2}},
        {"crystal", pictureIn(buy, "Dialogs/Shop/priceIconCrystal.png"), {{-50, -1}, 10}},
    });
    EXPECT_EQ(outOfLives->getBuster(), Additional4Lives);
}

// The offers of one booster stand its frame in an empty layer, which scales it.
TEST(BoosterOffers, StandTheFrameInALayerOfItsOwn) {
    Driver game{returning({.lastLevel = 30})};
    struct Case {
        const char* window;
        std::function<TZDialogWindow*()> create;
        float scale;
        int frameZ;
    };
    const Case cases[] = {
        {"stuck", [] { return TZWindow4LifeLost::create(); }, 1.1f, 0},
        {"out of lives", [] { return TZWindowBuyOrbAndBonusLives::create(); }, 1.2f, 2},
        {"new booster", [] { return TZWindowNewOrbAvailable::create(26); }, 1.2f, 2},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.window);
        TZDialogWindow* window = opened(game, one.create());
        engine::Node* frame = pictureIn(window, "Dialogs/Shop/orb_big_unknown_background.png");
        ASSERT_NE(frame, nullptr);
        engine::Node* layer = frame->getParent();
        ASSERT_EQ(layer->getParent(), window->getContentLayer());
        EXPECT_EQ(layer->getContentSize(), engine::Size{});
        EXPECT_FLOAT_EQ(layer->getScale(), one.scale);
        expectLayout({{"layer", layer, {{-160, 120}, 2}}, {"frame", frame, {{0, 0}, one.frameZ}}});
        window->close();
        game.wait(1);
    }
}

// Lightning costs coins in four figures.
TEST(NewBoosterAnnouncement, WritesAFourFigurePriceAtFullSize) {
    Driver game{returning({.lastLevel = 30})};
    game.setDrawing(true);
    opened(game, TZWindowNewOrbAvailable::create(26));
    KXLabelTTF* price = labelOf(game, "3500");
    ASSERT_NE(price, nullptr);

    expectLayout({{"price", price, {{25, -5}, 2}}});
    EXPECT_EQ(price->getFitScaleX(), 1);
}

TEST(StuckOffer, WritesAPriceInCoinsBesideTheCoin) {
    Driver game{returning({.lastLevel = 10, .boosters = {EthernalLife}})};
    ASSERT_EQ(opened(game, TZWindow4LifeLost::create())->getBuster(), Wealth);
    engine::Node* buy = parentOf(labelOf(game, "1000"));
    expectLayout({{"coin", pictureIn(buy, "Dialogs/Shop/priceIconCoin.png"), {{-60, -3}, 10}}});
}

TEST(StuckOffer, PutsTheFullSetOfLivesInItsHeart) {
    Driver game{returning({.lastLevel = 8})};
    auto* window = opened(game, TZWindowBuyOrbAndBonusLives::create());
    KXLabelTTF* count = labelOf(game, "5");
    ASSERT_NE(count, nullptr);
    engine::Node* heart = pictureIn(window, "Dialogs/GetExtraLife/life_1.png");
    engine::Node* plus = pictureIn(window, "Dialogs/Interface/plus.png");
    ASSERT_TRUE(heart && plus);

    const engine::Size half = count->getShownSize() * engine::contentScale() / 2.0f;
    const engine::Vec2 corner = placingOf(*count).place - engine::Vec2(half.width, half.height);
    EXPECT_NEAR(corner.x, -58, 0.01);
    EXPECT_NEAR(corner.y, 18, 0.01);
    EXPECT_EQ(placingOf(*count).z, 12);
    EXPECT_EQ(letteringOf(*count), (Lettering{55, kWhite, kBlack}));
    EXPECT_EQ(cornerOf(*heart), engine::Vec2(-120, -30));
    EXPECT_EQ(cornerOf(*plus), engine::Vec2(-150, 20));
    expectLayout({{"shine", pictureIn(window, "Dialogs/GetExtraLife/shine.png"), {{-58, 18}, 10}}});
}

TEST(BoosterShop, ItsBuyButtonHasAnEmptyCaptionAndAFullSizePrice) {
    Driver game{returning({.lastLevel = 10})};
    opened(game, TZWindowShop::create(Wealth));
    auto* buy = dynamic_cast<KXButton*>(parentOf(labelOf(game, "1000")));
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(buy->getTextLabel(), nullptr);

    EXPECT_EQ(buy->getTag(), TZWindowShop::kBuyTag);
    EXPECT_EQ(buy->getTextLabel()->getString().find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(letteringOf(*buy->getTextLabel()), (Lettering{44, kPriceText, kPriceOutline}));
    EXPECT_EQ(priceOn(buy)->getFitScaleX(), 1);
    EXPECT_EQ(letteringOf(*priceOn(buy)), (Lettering{56, kPriceText, kPriceOutline}));
}

// The frame holds a second medallion, which holds the orb of a booster that is for sale and is empty for a
// locked one.
TEST(BoosterShop, RebuildsTheMedallionThatHoldsTheOrb) {
    Driver game{returning({.lastLevel = 10})};
    auto* shop = opened(game, TZWindowShop::create(Wealth));
    const auto holder = [&] {
        const std::vector<engine::Node*> medallions =
            picturesIn(shop, "Dialogs/Shop/orb_big_unknown_background.png");
        return medallions.size() == 2 ? medallions[1] : nullptr;
    };
    engine::Node* frame = parentOf(holder());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(placingOf(*holder()), (Placing{kit::designSize(frame).center(), 2}));
    engine::Node* orb = pictureIn(holder(), fmt::format("shop_sphere_{}.png", static_cast<int>(Wealth)));
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(placingOf(*orb), (Placing{kit::designSize(holder()).center(), 1}));

    // Detonator is unlocked later on.
    shop->setSelectedItem("detonator");
    shop->updateInfo();
    ASSERT_NE(holder(), nullptr);
    EXPECT_EQ(holder()->getZOrder(), 1);
    EXPECT_TRUE(holder()->getChildren().empty());
}

// Each counter's "+" stands a little right of the counter's middle, 0.32 of its height up, and is drawn at
// the counter's end. It opens the currency shop on its own tab.
TEST(BoosterShop, PutsTheCountersPlusButtonsWhereTheLayoutSaysAndSellsFromThem) {
    Driver game{returning({})};
    opened(game, TZWindowShop::create());
    const std::vector<engine::Node*> pluses = picturesIn(game.scene(), "Dialogs/Shop/button_plus_normal.png");
    ASSERT_EQ(pluses.size(), 2);

    for (const auto& [plus, tab] : {std::pair{pluses[0], TZWindowBuySections::Coins},
                                    std::pair{pluses[1], TZWindowBuySections::Crystals}}) {
        engine::Node* button = plus->getParent();
        ASSERT_NE(dynamic_cast<KXButton*>(button), nullptr);
        expectLayout({{"plus", button, {{116, 23.04f}, 2}}});
        EXPECT_FLOAT_EQ(button->getScale(), 0.73f);

        game.tap(button->getParent()->convertToWorldSpace(kit::point(224, 36)));
        auto* currencyShop = game.waitFor<TZWindowBuy>();
        EXPECT_EQ(currencyShop->getOpenTab(), tab);
        currencyShop->close();
        game.waitUntilGone<TZWindowBuy>();
    }
}

// The counters are fitted to their slots as the shop is built; what they count later may run over.
TEST(BoosterShop, NarrowsItsCountersOnlyAsItIsBuilt) {
    Driver game{returning({.coins = 12, .crystals = 1234567})};
    // A label measures its text when it is first drawn.
    game.setDrawing(true);
    opened(game, TZWindowShop::create());
    // In the design pixels of its slot.
    const auto shownWidth = [&](const std::string& text) {
        KXLabelTTF* label = labelOf(game, text);
        if (!label) {
            return 0.0f;
        }
        float width = label->getShownSize().width * engine::contentScale();
        for (const engine::Node* node = label->getParent(); !dynamic_cast<const engine::NineSlice*>(node);
             node = node->getParent()) {
            width *= node->getScaleX();
        }
        return width;
    };
    EXPECT_NEAR(shownWidth("1234567"), 130, 0.5);

    UserProfile::getInstance()->addCoins(1234567888, false);
    UserProfile::getInstance()->addMoney(7654321 - 1234567, false);
    game.step(2);
    EXPECT_GT(shownWidth("1234567900"), 130);
    // A new amount of seven figures shows at its own width, about 170.
    EXPECT_GT(shownWidth("7654321"), 150);
}

TEST(DynamicOffer, TagsItsBuyButtonAndWritesThePriceInFull) {
    Driver game{returning({.lastLevel = 10, .offers = true})};
    auto* window = TZWindowDynamicSpecialOffer::create();
    ASSERT_NE(window, nullptr);
    opened(game, window);
    KXButton* buy = nullptr;
    for (KXButton* button : findAll<KXButton>(window)) {
        if (button->getTag() == TZWindowDynamicSpecialOffer::kBuyTag) {
            buy = button;
        }
    }
    ASSERT_NE(buy, nullptr);

    expectLayout({{"buy button", buy, {{0, -4}, 2}}, {"price", priceOn(buy), {{20, -5}, 2}}});
    EXPECT_EQ(priceOn(buy)->getFitScaleX(), 1);
}

// Every booster that could come with the offer is owned, so the bonus is coins.
TEST(DynamicOffer, ShowsItsCoinBonusMuchEnlargedWithTheAmountOverItsFoot) {
    Driver game{returning({.lastLevel = 10, .boosters = {Wealth}, .offers = true})};
    auto* window = TZWindowDynamicSpecialOffer::create();
    ASSERT_NE(window, nullptr);
    opened(game, window);
    engine::Node* coins = pictureIn(window, "Dialogs/Buy/coins5.png");
    KXLabelTTF* amount = labelOf(game, "2000");
    ASSERT_TRUE(coins && amount);

    const engine::Vec2 bonus = TZDynamicSpecialOffer::getInstance()->getParameterPoint("booster");
    EXPECT_FLOAT_EQ(coins->getScale(), 1.9f);
    EXPECT_EQ(coins->getZOrder(), 3);
    expectLayout({{"amount", amount, {bonus + engine::Vec2(0, -60), 4}}});
    EXPECT_EQ(letteringOf(*amount), (Lettering{60, kBlack, kWhite}));
    // The amount stands on the picture itself.
    for (engine::NineSlice* plate : findAll<engine::NineSlice>(window->getContentLayer())) {
        EXPECT_NE(plate->getPosition(), amount->getPosition());
    }
    EXPECT_EQ(window->getContentLayer()->getZOrder(), 1000);
}

// As the eye weighs a colour of the screen, from 0 for black to 1 for white.
double relativeLuminance(engine::Rgba pixel) {
    const auto linear = [](std::uint8_t value) {
        const double share = value / 255.0;
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
}

// Of the label's figures, the share that stands on a picture too dark for black, at its darkest while the
// picture floats.
double shareOnDark(Driver& game, KXLabelTTF& label) {
    // Black figures on this or lighter have a contrast of at least 4 to 1.
    constexpr double kDarkestBackground = 0.15;
    double darkest = 0;
    for (int look = 0; look < 6; ++look) {
        game.wait(0.5);
        game.settlePicture();
        const engine::Image withFigures = game.capture();
        label.setVisible(false);
        const engine::Image beneath = game.capture();
        label.setVisible(true);
        int figures = 0;
        int onDark = 0;
        for (std::size_t index = 0; index < beneath.pixels.size(); ++index) {
            if (withFigures.pixels[index] != beneath.pixels[index]) {
                ++figures;
                onDark += relativeLuminance(beneath.pixels[index]) < kDarkestBackground ? 1 : 0;
            }
        }
        // Figures that do not show are as unreadable as any.
        const double share = figures == 0 ? 1 : static_cast<double>(onDark) / figures;
        darkest = std::max(darkest, share);
    }
    return darkest;
}

// Labels are drawn without an outline, so the bonus's picture is what lets its black amount be read.
TEST(DynamicOffer, WritesTheAmountOfItsCoinBonusOnGold) {
    Driver game{returning({.lastLevel = 10, .boosters = {Wealth}, .offers = true})};
    auto* window = TZWindowDynamicSpecialOffer::create();
    ASSERT_NE(window, nullptr);
    opened(game, window);
    KXLabelTTF* amount = labelOf(game, "2000");
    ASSERT_NE(amount, nullptr);
    EXPECT_LT(shareOnDark(game, *amount), 0.01);
}

TEST(DailyDeal, TagsItsTwoButtonsAndStretchesItsRibbonText) {
    Driver game{returning({})};
    opened(game, TZWindowBubblesCrystalsDirectPayment::create());
    const Texts texts = kit::popupTexts("pop_6_BUBBLES_SPECIAL");
    engine::Node* buy = parentOf(game.findText(texts["button1"]));
    engine::Node* decline = parentOf(game.findText(texts["button2"]));
    ASSERT_TRUE(buy && decline);

    EXPECT_EQ(buy->getTag(), 1);
    EXPECT_EQ(decline->getTag(), 0);
    EXPECT_FLOAT_EQ(labelOf(game, texts["label"])->getScaleY(), 1.1f);
}

// The welcome offer for 45 crystals, open once the start-up has settled.
TZWindowNonPayerOffer* openWelcomeOffer(Driver& game) {
    settle(game);
    profile::write<std::string>("nonpayer_offer_conversion", "crystals45:3:5");
    auto* window = TZWindowNonPayerOffer::create();
    return window ? opened(game, window) : nullptr;
}

TEST(NonPayerOffer, TagsItsBuyButton) {
    Driver game{returning({.crystals = 0})};
    auto* window = openWelcomeOffer(game);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(parentOf(labelOf(game, "1.99 USD"))->getTag(), TZWindowNonPayerOffer::kBuyTag);
}

// The part of a picture that a sprite shows, as fractions of the whole picture from its top left corner.
engine::Rect shownPart(engine::Node* picture) {
    auto* sprite = dynamic_cast<engine::Sprite*>(picture);
    if (!sprite) {
        return {};
    }
    const engine::Size whole = sprite->getTexture()->getContentSize();
    const engine::Rect part = sprite->getTextureRect();
    return {{part.origin.x / whole.width, part.origin.y / whole.height},
            {part.size.width / whole.width, part.size.height / whole.height}};
}

TEST(NonPayerOffer, LaysOutItsSceneryGoodsAndOldPriceAsDesigned) {
    Driver game{returning({.crystals = 0})};
    auto* window = openWelcomeOffer(game);
    ASSERT_NE(window, nullptr);
    engine::Node* scenery = pictureIn(window, "Splash/splash_background.jpg");
    engine::Node* girl = pictureIn(window, "Dialogs/Vote/vote_girl.png");
    engine::Node* strip = pictureIn(window, "Dialogs/Buy/tabs_bg.png");
    engine::Node* medallion = pictureIn(window, "Dialogs/Shop/orb_big_unknown_background.png");
    const std::vector<TZPrice*> prices = findAll<TZPrice>(window);
    const std::vector<engine::Node*> strokes = picturesIn(window, "Dialogs/BeginEndLevel/target_frame.png");
    ASSERT_TRUE(scenery && girl && strip && medallion);
    ASSERT_EQ(prices.size(), 1);
    ASSERT_EQ(strokes.size(), 2);

    expectLayout({
        {"scenery", scenery, {{0, 40}, 1}},
        {"girl", girl, {{-250, 30}, 13}},
        {"strip", strip, {{0, -125}, 14}},
        {"medallion", medallion, {{100, 40}, 9}},
        {"count", labelOf(game, "45"), {{100, 40}, 12}},
        {"old price", prices[0], {{100, -50}, 9}},
        {"stroke", strokes[0], {{100, -50}, 9}},
        {"stroke", strokes[1], {{100, -50}, 9}},
    });
    EXPECT_FLOAT_EQ(scenery->getScale(), 0.64f);
    const engine::Rect part = shownPart(scenery);
    EXPECT_NEAR(part.origin.x, 0, 0.001);
    EXPECT_NEAR(part.origin.y, 0.2, 0.001);
    EXPECT_NEAR(part.size.width, 0.5, 0.001);
    EXPECT_NEAR(part.size.height, 0.5, 0.001);
    EXPECT_NEAR(shownPart(girl).size.height, 0.51, 0.001);
    EXPECT_FLOAT_EQ(strip->getScale(), 0.83f);
    EXPECT_FLOAT_EQ(medallion->getScale(), 1.2f);
    EXPECT_EQ(medallion->getOpacity(), 0);
    EXPECT_FLOAT_EQ(prices[0]->getRotation(), -5);
    EXPECT_EQ(strokes[0]->getRotation(), -20);
    EXPECT_EQ((engine::Vec2{strokes[0]->getScaleX(), strokes[0]->getScaleY()}), engine::Vec2(0.25f, 0.15f));
    EXPECT_EQ(strokes[1]->getRotation(), 10);
    EXPECT_EQ((engine::Vec2{strokes[1]->getScaleX(), strokes[1]->getScaleY()}), engine::Vec2(0.27f, 0.15f));
    // The count stands on the crystals themselves.
    for (engine::NineSlice* plate : findAll<engine::NineSlice>(window->getContentLayer())) {
        EXPECT_NE(plate->getPosition(), kit::point(100, 40));
    }
}

// The first extra shots of an attempt cost coins, in four figures.
TEST(ExtraShotsOffer, WritesItsPriceInFullRightOfTheCoin) {
    Driver game{returning({})};
    // A label measures its text when it is first drawn.
    game.setDrawing(true);
    opened(game, TZWindowBuyAdditionalBubblesAndOrbs::create(0));
    KXLabelTTF* price = labelOf(game, "2500");
    ASSERT_NE(price, nullptr);
    engine::Node* buy = price->getParent();

    expectLayout({
        {"price", price, {{185, -5}, 2}},
        {"coin", pictureIn(buy, "Dialogs/Shop/priceIconCoin.png"), {{130, -2}, 10}},
    });
    EXPECT_EQ(price->getFitScaleX(), 1);

    // Both buttons stand in a group of their own.
    engine::Node* refuse = parentOf(game.findText(kit::windowTexts("add_bubbles_and_orbs")["button2"]));
    ASSERT_NE(refuse, nullptr);
    EXPECT_EQ(refuse->getParent(), buy->getParent());
    expectLayout({
        {"buy", buy, {{0, 0}, 2}},
        {"refuse", refuse, {{0, -85}, 2}},
        {"buttons", buy->getParent(), {{0, -100}, 1}},
    });
}

std::optional<engine::Image> pictureFile(const std::string& file) {
    return engine::Image::decode(engine::Files::read(file).value());
}

// In design pixels: how far the green face of the button's picture stops short of the picture's right edge,
// along its middle row, where the rim begins.
float rimOfGreenButton() {
    const std::optional<engine::Image> picture = pictureFile("Dialogs/Interface/buttonNewGreenNormal.png");
    const int middle = picture->height / 2;
    int x = picture->width - 1;
    while (x > 0) {
        const engine::Rgba pixel = picture->at(x, middle);
        if (pixel.a == 255 && pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40) {
            break;
        }
        --x;
    }
    return static_cast<float>(picture->width - 1 - x);
}

// In design pixels from the picture's left edge: where the first opaque pixel of its middle row stands.
float inkStartOf(const std::string& file) {
    const std::optional<engine::Image> picture = pictureFile(file);
    const int middle = picture->height / 2;
    int x = 0;
    while (x + 1 < picture->width && picture->at(x, middle).a < 128) {
        ++x;
    }
    return static_cast<float>(x);
}

// In design pixels: green that shows between a price and the button's rim, so that the two do not touch.
constexpr float kRoomBesideAPrice = 4;
// In design pixels: what parts the caption from the coin, so that the two read apart.
constexpr float kRoomBeforeTheCoin = 12;

class ExtraShotsOfferAtSize : public testing::TestWithParam<desktop::FrameSize> {};

// The price and the coin stand where the layout says, the price in its full size; the button's picture
// leaves room for the price, and the caption stops clear of the coin.
TEST_P(ExtraShotsOfferAtSize, KeepsCaptionCoinAndPriceApartOnTheFaceOfItsButtonInEveryLanguage) {
    Driver game{returning({}, {.boot = Boot::BlankScene, .size = GetParam()})};
    game.setDrawing(true);
    const float rim = rimOfGreenButton();
    const std::string coinFile = "Dialogs/Shop/priceIconCoin.png";
    const float coinInk = inkStartOf(coinFile);
    for (const Localization::LocaleInfo& locale : Localization::locales) {
        ASSERT_TRUE(Localization::getInstance()->switchLocale(locale.code));
        auto* window = opened(game, TZWindowBuyAdditionalBubblesAndOrbs::create(0));
        KXLabelTTF* price = labelOf(game, "2500");
        ASSERT_NE(price, nullptr) << locale.code;
        auto* buy = dynamic_cast<KXButton*>(price->getParent());
        engine::Node* coin = pictureIn(buy, coinFile);
        ASSERT_TRUE(buy && coin) << locale.code;
        // In the button's own points, about its middle.
        const float priceEnd = price->getPositionX() + 0.5f * price->getShownSize().width;
        const float faceEnd = 0.5f * buy->getContentSize().width - kit::toPoints(rim);
        EXPECT_LE(priceEnd + kit::toPoints(kRoomBesideAPrice), faceEnd)
            << locale.code << ": the price ends at " << priceEnd * engine::contentScale()
            << " design pixels right of the button's middle, its face at "
            << faceEnd * engine::contentScale();

        KXLabelTTF* caption = buy->getTextLabel();
        const float captionEnd = caption->getPositionX() + 0.5f * caption->getShownSize().width;
        const float coinStart = coin->getPositionX() -
                                0.5f * coin->getContentSize().width * coin->getScaleX() +
                                kit::toPoints(coinInk);
        EXPECT_LE(captionEnd + kit::toPoints(kRoomBeforeTheCoin), coinStart)
            << locale.code << ": \"" << caption->getString() << "\" ends at "
            << captionEnd * engine::contentScale()
            << " design pixels right of the button's middle, the coin at "
            << coinStart * engine::contentScale();
        window->close();
        game.waitUntilGone<TZWindowBuyAdditionalBubblesAndOrbs>();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ExtraShotsOfferAtSize,
                         testing::Values(desktop::FrameSize{1280, 720}, desktop::FrameSize{960, 640}));

class BoosterOffersAtSize : public testing::TestWithParam<desktop::FrameSize> {};

// The offers of one booster box its name in two lines' height, and stand the buy button over the lower line:
// every booster's name keeps to one line of the box, in every language.
TEST_P(BoosterOffersAtSize, WriteEveryBoostersNameOnOneLineAboveTheBuyButton) {
    Driver game{returning({.lastLevel = 8}, {.boot = Boot::BlankScene, .size = GetParam()})};
    game.setDrawing(true);
    opened(game, TZWindow4LifeLost::create());
    opened(game, TZWindowBuyOrbAndBonusLives::create());
    std::vector<KXLabelTTF*> headings;
    for (KXLabelTTF* label : findAll<KXLabelTTF>(game.scene())) {
        if (label->getString() == boosterName(Additional4Lives)) {
            headings.push_back(label);
        }
    }
    ASSERT_EQ(headings.size(), 2);
    const KXLabelTTF& heading = *headings.front();
    EXPECT_EQ(heading.getDimensions(), headings.back()->getDimensions());
    EXPECT_EQ(heading.getFontSize(), headings.back()->getFontSize());

    for (const Localization::LocaleInfo& locale : Localization::locales) {
        ASSERT_TRUE(Localization::getInstance()->switchLocale(locale.code));
        for (const BusterItem& item : BusterManager::getInstance()->getItems()) {
            const std::string name = boosterName(item.getType());
            KXLabelTTF* line = KXLabelTTF::create(name, heading.getFontName(), heading.getFontSize());
            EXPECT_LE(line->getContentSize().width, heading.getDimensions().width)
                << locale.code << ": \"" << name << "\" is "
                << line->getContentSize().width * engine::contentScale() << " design pixels wide, its box "
                << heading.getDimensions().width * engine::contentScale();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BoosterOffersAtSize,
                         testing::Values(desktop::FrameSize{1280, 720}, desktop::FrameSize{960, 640}));

// The lines of `label`'s box on which the first and the last byte of `text`'s part [begin, end) fall.
std::pair<int, int> linesOf(const KXLabelTTF& label, const std::string& text, std::size_t begin,
                            std::size_t end) {
    engine::FontLibrary& fonts = engine::FontLibrary::getInstance();
    const engine::Paragraph paragraph = fonts.createParagraph(
        text, fonts.describe(label.getFontName(), label.getFontSize() * engine::contentScale()).get());
    const float width = label.getDimensions().width * engine::contentScale();
    pango_layout_set_width(paragraph.get(), static_cast<int>(std::lround(width)) * PANGO_SCALE);
    pango_layout_set_wrap(paragraph.get(), PANGO_WRAP_WORD_CHAR);
    std::pair<int, int> lines;
    int x = 0;
    pango_layout_index_to_line_x(paragraph.get(), static_cast<int>(begin), false, &lines.first, &x);
    pango_layout_index_to_line_x(paragraph.get(), static_cast<int>(end - 1), false, &lines.second, &x);
    return lines;
}

// The stuck offer's text names its booster: the name is not broken over two lines, whichever booster it is.
TEST_P(BoosterOffersAtSize, KeepEveryBoostersNameInTheStuckOffersTextOnOneLine) {
    Driver game{returning({.lastLevel = 8}, {.boot = Boot::BlankScene, .size = GetParam()})};
    opened(game, TZWindow4LifeLost::create());
    const std::string offered = boosterName(Additional4Lives);
    KXLabelTTF* text = nullptr;
    for (KXLabelTTF* label : findAll<KXLabelTTF>(game.scene())) {
        if (label->getString() != offered && label->getString().find(offered) != std::string::npos) {
            text = label;
        }
    }
    ASSERT_NE(text, nullptr);

    for (const Localization::LocaleInfo& locale : Localization::locales) {
        ASSERT_TRUE(Localization::getInstance()->switchLocale(locale.code));
        const std::string sentence =
            Localization::getInstance()->getPopupDictionary("pop_STUCK_LEVEL")["seccond_text"];
        const std::size_t mark = sentence.find("@@");
        ASSERT_NE(mark, std::string::npos) << locale.code;
        for (const BusterItem& item : BusterManager::getInstance()->getItems()) {
            const std::string name = boosterName(item.getType());
            const std::string line = std::string{sentence}.replace(mark, 2, name);
            const auto [first, last] = linesOf(*text, line, mark, mark + name.size());
            EXPECT_EQ(first, last) << locale.code << ": \"" << line << "\"";
        }
    }
}

TEST(LivesWindow, PricesTheRefillInWhiteBesideItsCrystal) {
    Driver game{returning({.lives = 2})};
    auto* window = opened(game, TZWindowBuyLives::create());
    const Texts texts = kit::popupTexts("pop_BUY_SET_lifes_new");
    auto* buy = dynamic_cast<KXButton*>(parentOf(game.findText(texts["valor_3"])));
    ASSERT_NE(buy, nullptr);
    KXLabelTTF* price = priceOn(buy);
    ASSERT_NE(price, nullptr);

    expectLayout({
        {"price", price, {{143, 0}, 1}},
        {"crystal", pictureIn(buy, "Dialogs/OpenNewLocation/crystall.png"), {{173, 3}, 1}},
    });
    EXPECT_EQ(letteringOf(*price), (Lettering{40, kWhite, kBlack}));

    // These two are nudged by points, which do not scale with the screen.
    const float scale = engine::contentScale();
    expectLayout({
        {"lives", labelOf(game, "2"), {{-180 - 1 * scale, 145 - 5 * scale}, 0}},
        {"countdown",
         labelOf(game, TimeUtils::formatTime(UserProfile::getInstance()->getNextLifeTime())),
         {{80, 110 - 2 * scale}, 2}},
    });
    for (engine::Node* ornament : picturesIn(window, "Dialogs/Interface/pattern_for-buttom.png")) {
        EXPECT_TRUE(drawnOver(*ornament, *game.findText(texts["description_2"])));
    }
}

// The three largest packs of each kind come with unlimited lives, and their amounts run to six figures.
TEST(CurrencyShop, HangsTheUnlimitedLivesBadgeAtTheAmountsEndBehindIt) {
    Driver game{returning({})};
    auto* shop = opened(game, TZWindowBuy::create());
    for (const auto tab : {TZWindowBuySections::Crystals, TZWindowBuySections::Coins}) {
        shop->setOpenTab(tab);
        game.wait(1);
        const std::vector<TZUnlimitedLivesMark*> badges = findAll<TZUnlimitedLivesMark>(shop);
        ASSERT_EQ(badges.size(), 3);
        for (TZUnlimitedLivesMark* badge : badges) {
            expectLayout({{"badge", badge, {{78, 83}, 1}}});
            const std::vector<KXLabelTTF*> labels = findAll<KXLabelTTF>(badge->getParent());
            const auto amount = std::ranges::find_if(labels, [](KXLabelTTF* label) {
                return label->getParent() != nullptr && placingOf(*label).place == engine::Vec2(0, 81);
            });
            ASSERT_NE(amount, labels.end());
            EXPECT_TRUE(drawnOver(**amount, *badge));
        }
    }
}

} // namespace
} // namespace test
