/*
 * Drives the windows around a level: the begin window with its boosters, target score and friends'
 * ranking, the end window, and three windows of the butterfly event. Each test builds a world,
 * hands it to a Driver, opens a window, taps or lets time pass, and then looks for texts and
 * pictures in the node tree. The Ranked fixture answers the backend's signals from its own lines,
 * so a ranking can change while a window is open, and it records who was sent a life. The sparkle
 * test measures the painted pixels of the lights and checks their reach against the window in
 * frame after frame.
 */
#include "backend/BackendDelegate.h"
#include "dialogs/TZSelectorBlink.h"
#include "dialogs/TZShopItem.h"
#include "engine/platform/Files.h"
#include "engine/render/TextureCache.h"
#include "state/GState.h"
#include "state/events/ButterflyChallenge.h"
#include "state/player/ScoreManager.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"
#include "state/shop/UserShop.h"
#include "tests/map/World.h"
#include "tests/support/Pixels.h"
#include "ui/KXButton.h"
#include "ui/KXLabelTTF.h"
#include "windows/events/PopButterflyBegin.h"
#include "windows/events/PopButterflyLose.h"
#include "windows/events/PopButterflyWon.h"
#include "windows/level/KeysRow.h"
#include "windows/level/TZWindowLevelBegin.h"
#include "windows/level/TZWindowLevelEnd.h"
#include "windows/level/TZWindowLevelFriendItem.h"
#include "windows/level/TZWindowLevelFriends.h"
#include "windows/shop/TZWindowBuyLives.h"
#include "windows/shop/TZWindowShop.h"

#include <glm/geometric.hpp>

using namespace test;
using namespace testing;
using vyr::BackendDelegate;

namespace {

using TargetKind = TZWindowLevelBegin::NextTarget::Kind;

constexpr char kKey[] = "Dialogs/BeginEndLevel/key_present.png";
constexpr int kSendToAllTag = 777;
constexpr char kHeart[] = "Dialogs/BeginEndLevel/button_heart.png";
constexpr char kPlay[] = "Dialogs/BeginEndLevel/buttonPlay_on.png";
constexpr char kReplay[] = "Dialogs/BeginEndLevel/buttonReplay_on.png";
constexpr char kNext[] = "Dialogs/BeginEndLevel/buttonNextLevel_on.png";

// A signed-in player with 500 points on level 1, whose ranking the test dictates. Everybody in it but
// "stranger" is a friend.
class Ranked : public Test, public sigc::trackable {
protected:
    // The members are built before this body runs, so the Driver already exists when the handlers
    // are connected. The slot made by mem_fun belongs to a sigc::trackable object and is dropped
    // by the library when the fixture dies.
    explicit Ranked(desktop::FrameSize size = {}) : game{sized(size)} {
        BackendDelegate::getHighScore.connect(sigc::mem_fun(*this, &Ranked::answerRanking));
        BackendDelegate::getFriend.connect([](const std::string& id, vyr::FriendProfile& profile) {
            profile.setCorvexId(id == "stranger" ? "" : id);
            profile.setName(id);
        });
        BackendDelegate::sendGifts.connect([this](const auto& receivers, const std::string&, std::uint32_t) {
            livesSent.insert(livesSent.end(), receivers.begin(), receivers.end());
        });
    }

    // Copies the lines as they stand at the moment of the request, so a change made later shows
    // once the ranking is asked for again. With no lines the ranking carries level 0 instead of
    // the level asked for, and no entries.
    void answerRanking(std::uint16_t /*mapId*/, std::uint16_t level, vyr::HighScore& ranking) {
        ranking = vyr::HighScore{lines.empty() ? std::uint16_t{0} : level};
        for (const auto& line : lines) {
            ranking.add(line.userId, line.score, line.position);
        }
    }

    static test::Setup sized(desktop::FrameSize size) {
        test::Setup setup = inWorld({.lastLevel = 1, .pointsPerLevel = 500, .signedIn = true});
        setup.size = size;
        return setup;
    }

    std::vector<vyr::HighScore::Item> lines;
    std::vector<std::string> livesSent;
    // Declared last, so it is destroyed before the lists above: a handler called while the game
    // shuts down still finds them alive.
    Driver game;
};

class RankedAtScale : public Ranked, public WithParamInterface<desktop::FrameSize> {
protected:
    RankedAtScale() : Ranked(GetParam()) {}
};

TEST(LevelBegin, ShowsTheKeysEarnedAndTheScoreOfTheNext) {
    Driver game{inWorld({.lastLevel = 3, .keysPerLevel = 2})};
    const struct {
        std::uint16_t level;
        std::size_t keys;
        const char* target;
    } cases[] = {{4, 0, "Target: 100"}, {3, 2, "Target: 300"}, {999, 0, "Target: 0"}};
    for (const auto& [level, keys, target] : cases) {
        TZWindowLevelBegin* window = TZWindowLevelBegin::create(level);
        EXPECT_THAT(textsIn(window), Contains(target));
        EXPECT_THAT(picturesIn(findAll<KeysRow>(window).at(0), kKey), SizeIs(keys));
        // The first row holds the keys earned, and the target shows one key more than that: level
        // 3 gives 2 + 3 = 5 pictures, level 4 gives 0 + 1 = 1.
        EXPECT_THAT(picturesIn(window, kKey), SizeIs(keys + keys + 1)) << "with the target's own";
    }
}

TEST(LevelBegin, ACellBuysItsBoosterAndThenLeadsToTheShop) {
    Driver game{inWorld({.lastLevel = 100, .coins = 1000000, .crystals = 10000})};
    opened(game, TZWindowLevelBegin::create(101));
    const auto cells = game.findAll<TZShopItem>();
    ASSERT_THAT(cells, SizeIs(3));
    // Looks for a booster priced in the game's own currency, since one sold for real money would
    // not be paid from the balance given above.
    const auto forCurrency = std::ranges::find_if(cells, [](const TZShopItem* cell) {
        const std::string product = BusterManager::getProductId(cell->getBusterType());
        return !UserShop::getInstance()->getProduct(product).getPrice({}, {}).isRealMoney();
    });
    ASSERT_NE(forCurrency, cells.end());
    TZShopItem* cell = *forCurrency;
    ASSERT_TRUE(BusterManager::getInstance()->canPurchase(cell->getBusterType()));

    game.tap(cell);
    game.waitUntil([&] { return !picturesIn(cell, "Dialogs/active.png").empty(); });
    game.wait(5);
    game.tap(cell);
    game.waitFor<TZWindowShop>();
}

TEST_F(Ranked, TheTargetIsTheNearestFriendAhead) {
    auto* window = opened(game, TZWindowLevelBegin::create(1));
    EXPECT_THAT(window->calcNextTarget(), FieldsAre(TargetKind::Record, 500, currentAccount(), _, _));

    // The stranger's 600 is the closest score above the player's 500 but belongs to no friend, and
    // dee is behind. That leaves 700, shared by bob and cy; bob stands at position 2, before cy,
    // and is the one named.
    lines = {{"ann", 900, 1}, {"bob", 700, 2}, {"cy", 700, 3}, {"stranger", 600, 4}, {"dee", 400, 6}};
    EXPECT_THAT(window->calcNextTarget(), FieldsAre(TargetKind::Record, 700, "bob", _, _));
}

TEST_F(Ranked, ARankingThatArrivesLateSlidesOutAndAnEmptyOneIsNotFetchedAgain) {
    int fetches = 0;
    BackendDelegate::fetchHighScore.connect([&](auto&&...) { ++fetches; });
    auto* window = opened(game, TZWindowLevelBegin::create(1));
    const float centred = window->getPositionX();
    // This update arrives with the lines still empty. The window must take that as an answer:
    // asking again could turn empty replies into an endless chain of requests.
    ScoreManager::sigHighScoresUpdated.emit();
    game.wait(2);
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(window->getPositionX(), centred);

    lines = {{"ann", 900, 1}};
    ScoreManager::sigHighScoresUpdated.emit();
    ScoreManager::sigHighScoresUpdated.emit();
    game.wait(2);
    ASSERT_THAT(game.findAll<TZWindowLevelFriends>(), SizeIs(1));
    EXPECT_TRUE(game.find<TZWindowLevelFriends>()->isEnabled());
    EXPECT_LT(window->getPositionX(), centred);
}

TEST_F(Ranked, PlayWaitsForTheListToSlideOut) {
    lines = {{"ann", 900, 1}};
    int result = -1;
    auto* window = opened(game, TZWindowLevelBegin::create(1));
    window->tagCallback = [&](int tag) { result = tag; };
    // This tap lands while the list is on its way out and must not start the level, neither at
    // once nor during the wait that follows.
    tapPicture(game, kPlay);
    game.wait(1);
    ASSERT_EQ(result, -1);
    tapPicture(game, kPlay);
    game.waitUntil([&] { return result == 1; });
}

TEST_F(Ranked, TheListHoldsSixKnownPlayersAndMarksGaps) {
    // Without the stranger the first six are a, b, the player, c, d and e, so f finds no place.
    // Their positions run 2, 4, 5, 6, 7, 8, which leaves places 1 and 3 unfilled, one for each
    // delimiter expected below.
    lines = {{"a", 9, 2}, {"stranger", 8, 3}, {"b", 7, 4}, {currentAccount(), 6, 5},
             {"c", 5, 6}, {"d", 4, 7},        {"e", 3, 8}, {"f", 2, 9}};
    auto* list = TZWindowLevelFriends::create(0, 1, "end");
    const auto rows = findAll<TZWindowLevelFriendItem>(list);
    ASSERT_THAT(rows, SizeIs(6));
    EXPECT_EQ(rows.back()->getData().name, "e");
    EXPECT_THAT(picturesIn(list, "Dialogs/BeginEndLevel/friends_delimiter.png"), SizeIs(2));
    EXPECT_THAT(textsIn(rows[2]), Contains("You"));
    EXPECT_THAT(picturesIn(list, kHeart), SizeIs(5));

    // Pushed down by the gaps, the button to send to all still stands on the board.
    const engine::Node* board = picturesIn(list, "Dialogs/BeginEndLevel/friends_background.png").at(0);
    const std::vector<KXButton*> buttons = findAll<KXButton>(list);
    const auto toAll = std::ranges::find(buttons, kSendToAllTag, &KXButton::getTag);
    ASSERT_NE(toAll, buttons.end());
    const float buttonBottom = centerOf(**toAll).y - (*toAll)->getContentSize().height / 2;
    EXPECT_GE(buttonBottom, board->convertToWorldSpace({0, 0}).y);
}

// A long name is squeezed to its full width, and still ends apart from the heart or the player's flag.
TEST_P(RankedAtScale, TheNamesKeepClearOfTheHeartsAndTheFlag) {
    // On the screen, wherever the board stands.
    constexpr float kClearance = 4;
    lines = {{"Jonas Berg", 9, 1}, {"Maya Torres", 8, 2}, {"Amara Okafor", 7, 3}, {currentAccount(), 6, 4}};
    auto* list = game.show(TZWindowLevelFriends::create(0, 1, "end"));
    list->setPosition(engine::winSize().center());
    for (TZWindowLevelFriendItem* row : findAll<TZWindowLevelFriendItem>(list)) {
        const std::string& name = row->getData().name;
        SCOPED_TRACE(name);
        // The heart is the child with tag 1. The player's own row has no such child, and there the
        // name is measured against the flag.
        engine::Node* beside = row->getChildByTag(1);
        if (!beside) {
            beside = picturesIn(row, "Dialogs/BeginEndLevel/voce_flag.png").at(0);
        }
        const engine::Rect written = shownBoxOf(game, *game.findText(name));
        EXPECT_GE(shownBoxOf(game, *beside).minX() - written.maxX(), kClearance);
    }
}

INSTANTIATE_TEST_SUITE_P(ContentScales, RankedAtScale,
                         Values(desktop::FrameSize{1280, 720}, desktop::FrameSize{960, 640}));

TEST_F(Ranked, EachFriendIsSentOneLife) {
    lines = {{"ann", 900, 1}, {currentAccount(), 500, 2}, {"bob", 400, 3}, {"cy", 300, 4}};
    UserProfile::getInstance()->updateSendLife("bob");
    opened(game, TZWindowLevelEnd::create(1, ENDWINDOW_MODE::Good));
    game.wait(1.5);
    const auto hearts = picturesIn(game.scene(), kHeart);
    ASSERT_THAT(hearts, SizeIs(2));
    // Places are remembered rather than nodes, because the hearts go away once a life is sent and
    // the same spots are tapped again afterwards.
    const engine::Vec2 ann = centerOf(*hearts[0]);
    const engine::Vec2 cy = centerOf(*hearts[1]);

    game.setOnline(false);
    game.tap(cy);
    game.waitUntil([] { return KXDialog::getCountOfOpenedWindows() == 2; });
    game.wait(6);
    EXPECT_THAT(livesSent, IsEmpty());

    game.setOnline(true);
    game.tap(cy);
    // Cy has had a life from the tap just before, so this reaches ann alone. The two taps after
    // it, where the hearts stood, must send nothing, so the expected cy, ann also rules out
    // duplicates.
    game.tapText("Send to all");
    game.step(2);
    game.tap(ann);
    game.tap(cy);
    game.wait(1.5);
    EXPECT_THAT(livesSent, ElementsAre("cy", "ann"));
    EXPECT_THAT(picturesIn(game.scene(), kHeart), IsEmpty());
}

// In the picture's own pixels: the farthest that a painted pixel lies from its middle. Wherever a light of
// this picture turns, it reaches no farther.
float paintedRadius(const std::string& file) {
    const std::optional<engine::Image> picture = engine::Image::decode(engine::Files::read(file).value());
    const glm::vec2 middle{0.5f * picture->width, 0.5f * picture->height};
    float farthest = 0;
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            if (picture->at(x, y).a > 0) {
                // The distance runs to the pixel's centre and is widened by half a pixel for its
                // extent. In a picture of 4 by 4 a painted pixel at (3, 2) has its centre at (3.5,
                // 2.5), about 1.58 from the middle (2, 2), and counts as 2.08. A picture without
                // paint gives 0.
                farthest = std::max(farthest, glm::distance(middle, glm::vec2{x + 0.5f, y + 0.5f}) + 0.5f);
            }
        }
    }
    return farthest;
}

// The same, in the points of a sprite that shows one of the sparkle's pictures.
float paintedRadius(const engine::Sprite& light) {
    // Static, so the two files are decoded on the first call and not for each light in each frame.
    static const std::map<std::string, float> radii{
        {"Dialogs/Interface/blink_0.png", paintedRadius("Dialogs/Interface/blink_0.png")},
        {"Dialogs/Interface/blink_1.png", paintedRadius("Dialogs/Interface/blink_1.png")},
    };
    for (const auto& [file, radius] : radii) {
        if (light.getTexture() == engine::TextureCache::getInstance().find(file)) {
            // Pixels become points through the sprite's width: a radius of 20 pixels in a picture
            // 64 pixels wide, shown 32 points wide, is 10 points. The height is taken to follow
            // the same ratio.
            return radius * light.getContentSize().width / light.getTexture()->getPixelWidth();
        }
    }
    throw std::logic_error("a light of the sparkle shows neither of its pictures");
}

// The world's box that the sparkle's lights may cover as they stand now, turned any way.
engine::Rect reachOf(const TZSelectorBlink& sparkle) {
    const engine::Vec2 middle = sparkle.convertToWorldSpace({0, 0});
    float reach = 0;
    for (const engine::Ref<engine::Node>& node : sparkle.getChildren()) {
        const auto& light = dynamic_cast<const engine::Sprite&>(*node);
        const engine::Vec2 centre =
            0.5f * engine::Vec2{light.getContentSize().width, light.getContentSize().height};
        // The two points lie one radius apart in the light's own points. Converting both to the
        // world before measuring brings in the scale of the light and its parents as they stand in
        // this frame, while a rotation leaves the distance unchanged.
        const engine::Vec2 side = centre + engine::Vec2{paintedRadius(light), 0};
        reach = std::max(reach,
                         glm::distance(light.convertToWorldSpace(centre), light.convertToWorldSpace(side)));
    }
    // The box reaches equally far from the sparkle's origin to each side, so it relies on the
    // lights being centred there.
    return engine::Rect::between(middle - reach, middle + reach);
}

bool encloses(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && inner.maxX() <= outer.maxX() &&
           inner.maxY() <= outer.maxY();
}

// Longer than a sparkle of the slowest tempo takes to breathe in and out.
constexpr double kSparkleCycle = 3;

class LevelWindowsAtSize : public TestWithParam<desktop::FrameSize> {};

TEST_P(LevelWindowsAtSize, KeepTheSparkleOfTheButtonThatLeadsOnWithinTheWindow) {
    test::Setup setup = inWorld({.lastLevel = 3});
    setup.size = GetParam();
    Driver game{setup};
    GState::getInstance()->getPlayData()->levelId = 4;
    const std::uint16_t butterflies = ButterflyChallenge::getInstance()->getMapId();
    // Makers instead of finished windows: each window is built when its turn comes, after the one
    // before has gone.
    const std::function<TZDialogWindow*()> windows[] = {
        [] { return TZWindowLevelBegin::create(4); },
        [] { return TZWindowLevelEnd::create(4, ENDWINDOW_MODE::Good); },
        [] { return TZWindowLevelEnd::create(4, ENDWINDOW_MODE::PressExit); },
        [=] { return PopButterflyBegin::create(butterflies, 3); },
        [=] { return PopButterflyWon::create(butterflies, 3); },
        [=] { return PopButterflyLose::create(butterflies, 3); },
    };
    for (const auto& create : windows) {
        TZDialogWindow* window = opened(game, create());
        const auto sparkles = findAll<TZSelectorBlink>(window);
        ASSERT_THAT(sparkles, SizeIs(1)) << describe(window);
        // Taken once after opening; the loop relies on the window standing still from then on.
        const engine::Rect frame = window->getBackground()->getWorldBox();
        for (int frames = 0; frames < kSparkleCycle * Driver::kFramesPerSecond; ++frames) {
            game.step();
            const engine::Rect reach = reachOf(*sparkles[0]);
            ASSERT_TRUE(encloses(frame, reach))
                << nameOf(typeid(*window)) << ": the sparkle reaches from y " << reach.minY() << " to "
                << reach.maxY() << ", the window from " << frame.minY() << " to " << frame.maxY();
        }
        window->close();
        game.waitUntilGone<TZDialogWindow>();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelWindowsAtSize,
                         Values(desktop::FrameSize{1280, 720}, desktop::FrameSize{1024, 768},
                                desktop::FrameSize{960, 640}));

TEST(LevelEnd, OffersNextAfterAWinOrOnALevelPassedBefore) {
    Driver game{inWorld({.lastLevel = 3})};
    // Level 3 was passed before, so even a lost attempt at it offers the next one, while level 4
    // needs a win. Final is the exception: it gets no next button although the window shows a
    // score, as it does after a win.
    const struct {
        std::uint16_t level;
        ENDWINDOW_MODE mode;
        bool next;
        const char* text;
    } cases[] = {
        {4, ENDWINDOW_MODE::PressExit, false, "You left the level"},
        {3, ENDWINDOW_MODE::NoBubble, true, "You ran out of shots"},
        {4, ENDWINDOW_MODE::Good, true, "0"},
        {4, ENDWINDOW_MODE::Final, false, "0"},
    };
    for (const auto& [level, mode, next, text] : cases) {
        GState::getInstance()->getPlayData()->levelId = level;
        auto* window = TZWindowLevelEnd::create(level, mode);
        EXPECT_EQ(picturesIn(window, kNext).size(), next) << static_cast<int>(mode);
        EXPECT_THAT(textsIn(window), Contains(text));
    }
}

TEST(LevelEnd, CountsTheScoreUpAndThenTheCoins) {
    Driver game{inWorld({})};
    *GState::getInstance()->getPlayData() = {.levelId = 1, .keys = 3, .score = 1000, .gifts = 5, .coins = 30};
    auto* window = TZWindowLevelEnd::create(1, ENDWINDOW_MODE::Good);
    window->open();
    // Two numbers on the way to 1000 show that the score climbs instead of jumping. The coins must
    // still read 0 when 987 is up, because their count starts after the score's.
    game.waitForText("47");
    game.waitForText("987");
    EXPECT_THAT(textsIn(window), Contains("0"));
    game.wait(3);
    EXPECT_THAT(textsIn(window), UnorderedElementsAre("Level 1", "1000", "30"));
}

TEST(LevelEnd, LetsOnlyAPlayerWithALifePlayOn) {
    Driver game{inWorld({.lives = 0})};
    int result = -1;
    opened(game, TZWindowLevelEnd::create(1, ENDWINDOW_MODE::Good))->tagCallback = [&](int tag) {
        result = tag;
    };
    // Without a life, going on leads to the window that sells lives. The end window stays open and
    // reports no tag, so it can be tapped again below.
    tapPicture(game, kNext);
    game.waitFor<TZWindowBuyLives>()->close();
    game.waitUntilGone<TZWindowBuyLives>();
    ASSERT_EQ(result, -1);

    UserProfile::getInstance()->setLives(1);
    tapPicture(game, kReplay);
    game.waitUntilGone<TZWindowLevelEnd>();
    EXPECT_EQ(result, 74553);
}

} // namespace
