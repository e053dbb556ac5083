/*
 * Drives the panels around a running level and checks what they show and do: the lives glass, the
 * bottom, left and right panels, the multimeter and the matrix view. Each test builds a Driver
 * from a seasoned() profile and then a Level on top of it. State is changed through the level,
 * singletons such as UserProfile, or simulated taps, and the nodes are then read back, after game
 * time has moved on where the change needs it. Helpers at the top find nodes by sheet frame or
 * text. Several tests end by comparing getLevelShoots() with the level's shots, because a tap on a
 * panel must not fire the launcher.
 */
#include "dialogs/LivesGlass.h"
#include "dialogs/TZDialogWindow.h"
#include "engine/text/Label.h"
#include "game/hud/GPBottomPanel.h"
#include "game/hud/GPLeftPanel.h"
#include "game/hud/GPMatrixView.h"
#include "game/hud/GPMultimeter.h"
#include "game/hud/GPProgressBar.h"
#include "game/hud/GPRightPanel.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"
#include "tests/hud/Screen.h"
#include "ui/KXLabelTTF.h"
#include "ui/KXLayerScrollVertical.h"
#include "windows/shop/TZWindowBuy.h"
#include "windows/shop/TZWindowBuyColorBottle.h"

#include <fmt/format.h>

using namespace test;
using namespace testing;

namespace {

// The level is part of the frame name, so level 5 asks for "bottom_bar/lifes_5.png". The liquid's
// height is thus checked by which picture it shows, not by its size.
bool isFilledTo(const LivesGlass& glass, int level) {
    return showsFrame(glass.getLiquid(), fmt::format("bottom_bar/lifes_{}.png", level));
}

// Whether the digits of the label lie inside the liquid's round outline, which is 47/50 of the glass.
::testing::AssertionResult staysWithinTheRim(const LivesGlass& glass, KXLabelTTF& label) {
    const engine::Node& rim = glass.getGlass();
    // 47/50 of the half width is 0.94 * 0.5 = 0.47 of the full width. Both ends go through world
    // space, so scaling on the glass or its parents is counted.
    const float radius =
        0.47f *
        (rim.convertToWorldSpace({rim.getContentSize().width, 0}) - rim.convertToWorldSpace({0, 0})).x;
    // A digit stands about 0.72 of the font size high.
    const engine::Vec2 half =
        (label.convertToWorldSpace({label.getContentSize().width, 0.72f * label.getFontSize()}) -
         label.convertToWorldSpace({0, 0})) /
        2.0f;
    // The distance between the centres plus half the text's size gives the corner of the text box
    // farthest from the middle. If that corner is inside the circle, so is the whole box. Taking
    // abs() folds the four directions into one quadrant.
    const engine::Vec2 offset = glm::abs(centerOf(label) - centerOf(rim)) + half;
    if (glm::length(offset) <= radius) {
        return ::testing::AssertionSuccess();
    }
    // Dividing the diameter by 0.94 turns it back into the full width of the glass for the
    // message.
    return ::testing::AssertionFailure()
           << fmt::format("\"{}\" reaches {:.1f} from the middle of a glass {:.1f} wide", label.getString(),
                          glm::length(offset), 2 * radius / 0.94f);
}

// Reads the count from the manager on each call, so tests can compare it before and after a tap.
int usesOf(BusterType type) {
    return BusterManager::getInstance()->getItem(type).getCount();
}

// The sprites below the node, shown or not, that show this sheet frame.
std::vector<engine::Sprite*> picturesOf(engine::Node* root, const std::string& frame) {
    std::vector<engine::Sprite*> found;
    for (engine::Sprite* sprite : findAll<engine::Sprite>(root, Hidden::Included)) {
        if (showsFrame(*sprite, frame)) {
            found.push_back(sprite);
        }
    }
    return found;
}

// The tolerance absorbs float rounding, as the expected points are products of sizes and shares.
// Both checks are non-fatal, so a wrong x does not hide a wrong y.
void expectNear(engine::Vec2 actual, engine::Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// Searches hidden labels too and returns the first exact match, so a test should give each label a
// number of its own. It throws when nothing matches, which lets callers use the result without a
// null check.
KXLabelTTF& labelSaying(engine::Node* root, const std::string& text) {
    const auto labels = findAll<KXLabelTTF>(root, Hidden::Included);
    const auto found = std::ranges::find(labels, text, &KXLabelTTF::getString);
    if (found == labels.end()) {
        throw std::runtime_error("no label says " + text);
    }
    return **found;
}

TEST(LivesGlass, StandsAsHighAsTheLivesAreMany) {
    Driver game{seasoned()};
    Level level{game, kPlainLevel};
    LivesGlass* glass = game.find<LivesGlass>();
    UserProfile& profile = *UserProfile::getInstance();

    struct Case {
        std::int16_t maximum;
        int lives;
        int height;
    };
    // The heights follow 9 * lives / maximum rounded down: 3 of 5 gives 5.4, so frame 5, and 4 of
    // 5 gives 7.2, so frame 7. A full glass is frame 9 whatever the maximum.
    for (const Case& with : {Case{5, 1, 1}, {5, 3, 5}, {5, 4, 7}, {9, 4, 4}, {9, 9, 9}, {5, 5, 9}}) {
        SCOPED_TRACE(fmt::format("{} of {}", with.lives, with.maximum));
        profile.setMaxLives(with.maximum);
        profile.setLives(with.lives);
        game.step();
        EXPECT_TRUE(isFilledTo(*glass, with.height));
        EXPECT_THAT(textsIn(glass), Contains(std::to_string(with.lives)));
        // Below the maximum a second text, the countdown to the next life, joins the number of
        // lives. At the maximum there is nothing to wait for, so the number stands alone.
        EXPECT_THAT(textsIn(glass), SizeIs(with.lives < with.maximum ? 2 : 1)) << "the wait for a life";
    }
}

TEST(LivesGlass, CountsAgainWhenUnlimitedLivesRunOut) {
    Driver game{seasoned()};
    Level level{game, kPlainLevel};
    LivesGlass* glass = game.find<LivesGlass>();

    UserProfile::getInstance()->addUnlimitedLivesTime(600);
    game.step();
    // 600 seconds read as 10:00, but a second may tick over before the label is read, so 09:59
    // passes too. ElementsAre also proves that the number of lives is gone meanwhile.
    EXPECT_THAT(textsIn(glass), ElementsAre(AnyOf("10:00", "09:59")));

    // One second more than the 600 granted, so the unlimited time has surely run out.
    game.skipTime(std::chrono::seconds{601});
    game.step();
    EXPECT_THAT(textsIn(glass), ElementsAre("5"));
}

TEST(LivesGlass, TheLongestWaitsStayWithinTheRim) {
    Driver game{seasoned()};
    Level level{game, kPlainLevel};
    LivesGlass* glass = game.find<LivesGlass>();
    UserProfile& profile = *UserProfile::getInstance();
    // The label of more than a digit or two.
    const auto timer = [&]() -> KXLabelTTF& {
        // The step lets the label pick up the changed profile, and the picture is settled before
        // its geometry is measured.
        game.step();
        game.settlePicture();
        for (KXLabelTTF* label : findAll<KXLabelTTF>(glass)) {
            // Tells the timer from the number of lives by length: a wait such as "8:08:30" has
            // more than two characters, while a count of lives has one or two.
            if (label->getString().size() > 2) {
                return *label;
            }
        }
        throw std::runtime_error("no wait is shown");
    };

    profile.setLives(1);
    EXPECT_TRUE(staysWithinTheRim(*glass, timer())) << "the wait for a life";
    // 8 * 3600 + 8 * 60 + 30 is 29310 seconds, or 8 h 8 min 30 s, which makes for a wide text
    // because it needs hours, minutes and seconds.
    profile.addUnlimitedLivesTime(8 * 3600 + 8 * 60 + 30);
    EXPECT_TRUE(staysWithinTheRim(*glass, timer())) << "unlimited lives";
}

TEST(LivesGlass, OnlyAPartlyFilledOneTiltsAndNoFurtherThanHalfway) {
    Driver game{seasoned()};
    Level level{game, kPlainLevel};
    GPBottomPanel& panel = *level->getBottomPanel();
    const engine::Sprite& liquid = game.find<LivesGlass>()->getLiquid();
    // Readings are handed to didAccelerate() by the test itself, so the device's sensor is
    // switched off to keep it from adding its own.
    panel.setAccelerometerEnabled(false);

    // The glass is still full here, so even a full sideways reading must leave the liquid level.
    panel.didAccelerate({1, 0, 0});
    EXPECT_EQ(liquid.getRotation(), 0);

    UserProfile::getInstance()->setLives(3);
    panel.didAccelerate({1, 0, 0});
    // A sideways reading of 1 would be a quarter turn, and the tilt stops at half of that, 45
    // degrees.
    EXPECT_EQ(liquid.getRotation(), -45);

    panel.didAccelerate({0, 0, -1});
    // Coming back to level is given time to play out before the exact comparison with 0.
    level.wait(1.1);
    EXPECT_EQ(liquid.getRotation(), 0);
}

TEST(BottomPanel, FollowsTheScoreAndItsKeys) {
    Driver game{seasoned()};
    Level level{game, {.rows = kPlainLevel.rows, .keyScores = "100:200:400"}};
    GPProgressBar* bar = level->getBottomPanel()->getProgressBar();
    EXPECT_THAT(textsIn(bar), ElementsAre("100"));

    level->addLevelScore(120);
    // The bar is measured against the third key score: 120 of 400 is 30 percent. Its text shows
    // the next score to reach, which moves from 100 to 200 once 100 is passed.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 30);
    EXPECT_THAT(textsIn(bar), ElementsAre("200"));
    EXPECT_THAT(game.texts(), IsSupersetOf({"120", "+120"}));

    // Makes three calls, numbered 2 to 4. Times(3) below is an exact count, so a missing or an
    // extra key sound fails the test.
    for (int key = 2; key <= 4; ++key) {
        level->getBottomPanel()->addKey();
    }
    EXPECT_THAT(game.soundsPlayed(), Contains("Sounds/game_key.mp3").Times(3));
    level.wait(2);
    EXPECT_THAT(game.texts(), Not(Contains("+120")));
}

// Places are shares of the corner that holds the part; a label's anchor is the point of its box that stands
// there.
TEST(BottomPanel, StandsEachPartWhereItBelongs) {
    Driver game{seasoned({.coins = 12400, .crystals = 64})};
    Level level{game, kPlainLevel};
    GPBottomPanel* panel = level->getBottomPanel();
    // Every number on the panel is given a different value, since labelSaying() tells the labels
    // apart by their text alone.
    panel->setScore(123456);
    panel->setShoots(23);
    panel->setNextBubbleColor(BubbleColor::None);

    const struct {
        const char* text;
        engine::Vec2 place;
        engine::Vec2 anchor;
        float fontSize;
        engine::VAlign align;
    } labels[] = {
        {"64", {0.25f, 0.49f}, engine::anchor::kRight, 30, engine::VAlign::Center},
        {"12400", {0.25f, 0.22f}, engine::anchor::kRight, 30, engine::VAlign::Center},
        {"123456", {0.78f, 0.48f}, engine::anchor::kRight, 30, engine::VAlign::Top},
        {"23", {0.308f, 0.35f}, engine::anchor::kCenter, 46, engine::VAlign::Top},
    };
    for (const auto& expected : labels) {
        const KXLabelTTF& label = labelSaying(panel, expected.text);
        const engine::Node& corner = *label.getParent();
        // Moves sideways from the label's position by the anchor's distance from the middle: a
        // right anchor adds half the box width, a centre anchor adds nothing. The y is compared as
        // it is, which is why only the anchor's x is used.
        const engine::Vec2 point =
            label.getPosition() + label.getDimensions().at(expected.anchor.x - 0.5f, 0);
        expectNear(point, corner.getContentSize().at(expected.place.x, expected.place.y), expected.text);
        EXPECT_EQ(label.getFontSize(), expected.fontSize) << expected.text;
        EXPECT_EQ(label.getVerticalAlignment(), expected.align) << expected.text;
    }
    EXPECT_EQ(labelSaying(panel, "23").getOpacity(), 220);

    const struct {
        const char* frame;
        std::vector<engine::Vec2> places;
        engine::Vec2 anchor = engine::anchor::kCenter;
    } pictures[] = {
        {"bottom_bar/key_circle.png", {{0.58f, 0.23f}, {0.74f, 0.23f}, {0.88f, 0.23f}}},
        {"bottom_bar/bubble_0.png", {{0.308f, 0.37f}}},
        {"bottom_bar/bubble_decoration.png", {{0.28f, 0.345f}}},
        {"bottom_bar/bubble_arrow.png", {{0.48f, 0.09f}}, engine::anchor::kBottomRight},
    };
    for (const auto& expected : pictures) {
        const std::vector<engine::Sprite*> found = picturesOf(panel, expected.frame);
        // Fatal on purpose: the loop below indexes places by the position in found, so the two
        // lists must be equally long. They must also be in the same order, with the key circles
        // coming from left to right.
        ASSERT_EQ(found.size(), expected.places.size()) << expected.frame;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const engine::Size corner = found[i]->getParent()->getContentSize();
            expectNear(found[i]->getPosition(), corner.at(expected.places[i].x, expected.places[i].y),
                       expected.frame);
            EXPECT_EQ(found[i]->getAnchorPoint(), expected.anchor) << expected.frame;
        }
    }
}

TEST(BottomPanel, SetsALongNumberSmallerToKeepItOnOneLineOfItsBox) {
    Driver game{seasoned({.coins = 1234567})};
    Level level{game, kPlainLevel};
    // Long, short, then long again: the size has to be worked out anew for each number, and a
    // reduced size must not pile up on the next one.
    level->getBottomPanel()->setScore(7654321);
    level->getBottomPanel()->setScore(12);
    level->getBottomPanel()->setScore(9876543);
    for (const char* number : {"1234567", "9876543"}) {
        const KXLabelTTF& label = labelSaying(level->getBottomPanel(), number);
        // A fresh label without a box, in the same font and size, gives the natural width of the
        // number on one line. It must fit the box yet fill more than 90 percent of it, so
        // shrinking too far fails as well.
        const float width =
            engine::Label::create(number, label.getFontName(), label.getFontSize())->getContentSize().width;
        EXPECT_LE(width, label.getDimensions().width) << number;
        EXPECT_GT(width, 0.9f * label.getDimensions().width) << number;
    }
}

// With "100" as the sole key score there is no third one to measure against, so a score of 50
// gives 0 percent rather than a share of the first key.
TEST(BottomPanel, TheBarStaysEmptyWithoutAThirdKeyScore) {
    Driver game{seasoned()};
    Level level{game, {.rows = kPlainLevel.rows, .keyScores = "100"}};
    level->getBottomPanel()->setScore(50);
    EXPECT_EQ(level->getBottomPanel()->getProgressBar()->getPercentage(), 0);
}

TEST(BottomPanel, ItsButtonsSwapAndOpenTheShopWithoutShooting) {
    Driver game{seasoned({.coins = 1234})};
    Level level{game, kPlainLevel};
    EXPECT_THAT(game.texts(), Contains("1234"));
    level.load(BubbleColor::Blue);
    level->setNextBubbleColor(BubbleColor::Green);

    // Tapping the next bubble swaps it with the loaded one, so Blue and Green must have changed
    // places once the half second is over.
    game.tap(level->getBottomPanel()->getNextBubbleRect().origin);
    level.wait(0.5);
    EXPECT_EQ(level.field().getCurrBubbleColor(), BubbleColor::Green);
    EXPECT_EQ(level->getNextBubbleColor(), BubbleColor::Blue);

    level->getBottomPanel()->setScoreEffect(-5);
    click(game, findAll<KXButton>(level->getBottomPanel()).front());
    game.waitFor<TZWindowBuy>();
    // Two seconds are enough for a score effect to vanish in a running level, so the "-5" still
    // being there shows that it was held back by the window.
    level.wait(2);
    EXPECT_THAT(game.texts(), Contains("-5")) << "effects wait under a window";
    EXPECT_EQ(level->getLevelShoots(), kPlainLevel.shots);
}

TEST(LeftPanel, ABottleRecoloursTheLauncherOnceItIsBought) {
    Driver game{seasoned({.lastLevel = 7, .crystals = 50})};
    Level level{game, kPlainLevel};
    GPLeftPanel* panel = level->getLeftPanel();
    EXPECT_THAT(textsIn(panel), ElementsAre("0/1"));
    level.load(BubbleColor::Blue);
    // Set after the bubble is loaded, so that the repaint further down can be shown to keep a
    // booster already on the bubble.
    level.field().setCurrentBubbleBuster(BusterType::Lightning);

    // Choosing the colour already loaded brings up a notice instead of the purchase window. Each
    // dialog must be gone before the next click on the panel.
    click(game, findButton(panel, BubbleColor::Blue));
    game.waitForText("Your bubble already has this colour.");
    game.tapText("OK");
    game.waitUntilGone<TZDialogWindow>();

    click(game, findButton(panel, BubbleColor::Violet));
    // Closing without buying must leave the bubble Blue. The later closeWith(Result::Bought)
    // reports a purchase directly, so the test checks the panel's response to the result and not
    // the shop.
    game.waitFor<TZWindowBuyColorBottle>()->close();
    game.waitUntilGone<TZDialogWindow>();
    EXPECT_EQ(level.field().getCurrBubbleColor(), BubbleColor::Blue);

    click(game, findButton(panel, BubbleColor::Violet));
    game.waitFor<TZWindowBuyColorBottle>()->closeWith(TZWindowBuyColorBottle::Result::Bought);
    game.waitUntilGone<TZDialogWindow>();
    EXPECT_EQ(level.field().getCurrBubbleColor(), BubbleColor::Violet);
    EXPECT_TRUE(level.field().getCurrentBubble()->hasBuster(BusterType::Lightning));
    EXPECT_EQ(level->getLevelShoots(), kPlainLevel.shots);
}

TEST(LeftPanel, ABottleThatIsNotForSaleOpensNothing) {
    Driver game{seasoned({.lastLevel = 7, .crystals = 50})};
    Level level{game, kPlainLevel};
    withdrawProduct("bubble_color");
    level.load(BubbleColor::Blue);
    click(game, findButton(level->getLeftPanel(), BubbleColor::Violet));
    // Gives a window time to appear, without which finding none would prove little. The state
    // check then shows that the level was not left paused by the refused click.
    game.wait(1);
    EXPECT_EQ(game.find<TZDialogWindow>(), nullptr);
    EXPECT_EQ(level.field().getCurrBubbleColor(), BubbleColor::Blue);
    EXPECT_TRUE(level->hasState(GPState::Playing));
}

TEST(RightPanel, ABoosterIsUsedUntilItsCellGoes) {
    Driver game{seasoned({.lastLevel = 40, .boosters = {BusterType::Bomb}})};
    Level level{game, kPlainLevel};
    // Looks the cell up again for each click, because it goes away with the last use and a kept
    // pointer could not show that. No cell gives nullptr.
    const auto cell = [&] { return findButton(level->getRightPanel(), BusterType::Bomb); };

    click(game, cell());
    EXPECT_TRUE(level.field().getCurrentBubble()->hasBuster(BusterType::Bomb));
    // The profile starts with two Bombs, so one use leaves 1. The next click spends nothing, as
    // the loaded bubble already has the booster, and a freshly loaded bubble is needed to spend
    // the last.
    EXPECT_EQ(usesOf(BusterType::Bomb), 1);

    click(game, cell());
    EXPECT_EQ(usesOf(BusterType::Bomb), 1) << "the launcher carries one already";

    level.load(BubbleColor::Blue);
    click(game, cell());
    EXPECT_EQ(usesOf(BusterType::Bomb), 0);
    EXPECT_EQ(cell(), nullptr);
    EXPECT_EQ(level->getLevelShoots(), kPlainLevel.shots);
}

TEST(RightPanel, ALongListScrollsWithoutUsingABooster) {
    using enum BusterType;
    Driver game{
        seasoned({.lastLevel = 60,
                  .boosters = {Detonator, BubblesScroll, Bomb, Lightning, FireBall, StopTimer, SuperFloor}})};
    Level level{game, kPlainLevel};
    auto* list = game.find<KXLayerScrollVertical>();
    EXPECT_THAT(list->getChildren(), SizeIs(3)) << "the cells and two arrows";

    const float top = list->getContentLayer()->getPositionY();
    // The drag starts on the Bomb cell itself, so it would count as a click if the list did not
    // take it for scrolling. The count staying at 2 shows that it was not.
    const engine::Vec2 bomb = findButton(list, Bomb)->convertToWorldSpace({0, 0});
    game.drag(bomb, bomb + engine::Vec2{0, 40});
    level.wait(1);
    EXPECT_GT(list->getContentLayer()->getPositionY(), top);
    EXPECT_EQ(usesOf(Bomb), 2);
}

TEST(Multimeter, ShoutsByTheGainAndStopsAtTheTop) {
    Driver game{seasoned()};
    Level level{game, kPlainLevel};
    GPMultimeter* meter = level.field().getMultimeter();

    // The last step falls from 25 to 1, so a loss has a shout of its own.
    const std::pair<std::int16_t, const char*> steps[] = {{3, " Nice! "},        {6, " Great! "},
                                                          {10, " Superb! "},     {15, " Magical! "},
                                                          {25, " Incredible! "}, {1, " Oops! "}};
    std::map<int, float> heights;
    for (const auto& [multiplier, shout] : steps) {
        meter->setMultiplier(multiplier, true);
        EXPECT_THAT(game.texts(), IsSupersetOf({std::string{shout}, fmt::format("x{}", multiplier)}));
        // Lets the shout fade and the meter reach its new height before that height is recorded.
        level.wait(2.5);
        EXPECT_THAT(game.texts(), Not(Contains(shout)));
        heights[multiplier] = meter->getPositionY();
    }
    // The meter rises 15 for each step of the multiplier, but for 19 steps at most: from 1 to 25
    // it climbs 285 and not 24 * 15 = 360.
    EXPECT_NEAR(heights[25] - heights[1], 19 * 15, 0.1);
}

TEST(MatrixView, PausesTheLevelUntilItIsTouchedAway) {
    Driver game{seasoned({.lastLevel = 40, .boosters = {BusterType::BubblesScroll}})};
    Level level{game, kPlainLevel};
    click(game, findButton(level->getRightPanel(), BusterType::BubblesScroll));
    ASSERT_NE(game.find<GPMatrixView>(), nullptr);

    // The field must still be inactive half a second after each touch, so neither touch may resume
    // the level at once or reach the launcher. It becomes active when the view is gone.
    for (int touch = 0; touch < 2; ++touch) {
        game.tap(engine::winSize().center());
        level.wait(0.5);
        EXPECT_FALSE(level.field().isActive());
    }
    game.waitUntilGone<GPMatrixView>(1);
    EXPECT_TRUE(level.field().isActive());
    EXPECT_EQ(level->getLevelShoots(), kPlainLevel.shots);
}

} // namespace
