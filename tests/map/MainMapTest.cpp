/*
 * Plays through the world map: where it scrolls to, what stands on it, how obelisks lead into
 * levels, how new locations and chapters open, and how the intro ends. A test describes the
 * player's progress, enters the map and then watches the scene, the profile and the backend's
 * books. Much of what the map does on entering is a chain of windows that wait for one another, so
 * these tests step through them in order, closing one before they expect the next.
 */
#include "map/MainMap.h"

#include "backend/BackendDelegate.h"
#include "engine/scene/Director.h"
#include "game/TZGame.h"
#include "map/MapChest.h"
#include "map/MapIntro.h"
#include "map/MapLocation.h"
#include "map/MapObelisk.h"
#include "map/MapObject.h"
#include "map/MapStrip.h"
#include "map/TZWindowOpenNewLocation.h"
#include "state/GState.h"
#include "state/events/ChestChallenge.h"
#include "state/player/UserProfile.h"
#include "tests/map/World.h"
#include "utils/DepLink.h"
#include "utils/Localization.h"
#include "utils/MapManager.h"
#include "windows/events/PopChestChallengeBegin.h"
#include "windows/level/TZWindowLevelBegin.h"
#include "windows/shop/TZWindowBuy.h"
#include "windows/shop/TZWindowBuyLives.h"

using namespace test;
using namespace testing;

namespace {

constexpr char kLock[] = "Menu/Interface/button_lock.png";

// Null when the level has none.
MapObelisk* obeliskOf(Driver& game, int level) {
    const auto obelisks = game.findAll<MapObelisk>();
    const auto found = std::ranges::find(obelisks, level, &MapObelisk::getLevel);
    return found == obelisks.end() ? nullptr : *found;
}

// The map scrolls by moving the strip: x is 0 at the left edge, and a drag to the right raises it
// towards that.
float stripX(Driver& game) {
    return game.find<MapStrip>()->getPositionX();
}

TEST(MainMap, ShowsTheReachableObelisksAndCentresOnTheLevelAskedFor) {
    Driver game{inWorld({.lastLevel = 25, .keysPerLevel = 2, .events = false})};
    // Levels 1 to 25 are passed, so 26 is the one to play next. Asking for no level (0) or for one
    // out of reach (90) centres on 26, asking for 14 centres on 14. Coming from 1500, the request
    // for 14 is ignored and 26 is centred again.
    const struct {
        std::uint16_t fromMap, asked, centred;
    } cases[] = {{0, 0, 26}, {0, 14, 14}, {0, 90, 26}, {1500, 14, 26}};
    for (const auto& [fromMap, asked, centred] : cases) {
        enterMap(game, asked, fromMap);
        EXPECT_NEAR(centerOf(*obeliskOf(game, centred)).x, engine::winSize().width / 2, 1) << asked;
    }

    EXPECT_THAT(game.findAll<MapObelisk>(), SizeIs(26));
    EXPECT_TRUE(obeliskOf(game, 26)->getChildByTag(MapObelisk::kPandoraTag));
    EXPECT_THAT(picturesIn(obeliskOf(game, 25), "map_small_key.png"), SizeIs(2));
    // The digits are separate pictures, so their order is checked too: the 2 has to stand left of
    // the 5 for the obelisk to read 25.
    EXPECT_LT(picturesIn(obeliskOf(game, 25), "map_obelisk_number_2.png").at(0)->getPositionX(),
              picturesIn(obeliskOf(game, 25), "map_obelisk_number_5.png").at(0)->getPositionX());
}

// The map goes no further left than a chapter's start, where the player's picture hangs over it.
TEST(MainMap, TheFirstObeliskStandsClearOfThePlayersPicture) {
    Driver game{inWorld({.lastLevel = 0, .events = false})};
    enterMap(game, 1);
    const engine::Node& frame = *picturesIn(game.scene(), "Menu/Interface/avatar_frame.png").at(0);
    const MapObelisk& first = *obeliskOf(game, 1);
    EXPECT_GT(first.convertToWorldSpace({0, 0}).x,
              frame.convertToWorldSpace({frame.getContentSize().width, 0}).x);
}

TEST(MainMap, ADragGlidesOnAndStopsAtATouchOrAtTheEdge) {
    Driver game{inWorld({.lastLevel = 25, .events = false})};
    enterMap(game);
    const float start = stripX(game);
    game.press({300, 580});
    game.moveTo({330, 580});
    game.release();
    game.step();
    // The drag itself moves the strip by 30. The glide goes on at the same 30 and then slows to 95
    // percent of it, 30 * 0.95 = 28.5.
    EXPECT_NEAR(stripX(game), start + 30 + 30 + 28.5f, 0.01);

    game.press({300, 580});
    const float held = stripX(game);
    game.step(5);
    EXPECT_EQ(stripX(game), held);

    // A pull of 900 to the right is meant to overshoot. The strip must end at exactly 0, even with
    // the glide still pushing after the release.
    game.moveTo({1200, 580});
    game.release();
    game.step(30);
    EXPECT_EQ(stripX(game), 0);
}

TEST(MainMap, AnObeliskLeadsThroughTheBeginWindowIntoItsLevel) {
    Driver game{inWorld({.lastLevel = 4, .events = false})};
    enterMap(game);

    game.tap(obeliskOf(game, 3));
    game.waitForText("Level 3");
    game.pressBack();
    game.wait(2);
    // Back closed the window; had it also reached the map, the map would have been left by now.
    ASSERT_TRUE(game.find<MainMap>());

    game.tap(obeliskOf(game, 5));
    game.waitFor<TZWindowLevelBegin>();
    tapPicture(game, "Dialogs/BeginEndLevel/buttonPlay_on.png");
    game.waitFor<TZGame>();
    EXPECT_EQ(GState::getInstance()->getCurrentLevel(), 5);
    game.step(2);
    // The state must not keep pointing to a map that has been replaced by the game.
    EXPECT_EQ(GState::getInstance()->getMapScene(), nullptr);
}

TEST(MainMap, AnObeliskOffersLivesToAPlayerWithoutAny) {
    Driver game{inWorld({.lastLevel = 4, .lives = 0, .events = false})};
    enterMap(game);
    game.tap(obeliskOf(game, 5));
    game.waitFor<TZWindowBuyLives>();
    EXPECT_FALSE(game.find<TZWindowLevelBegin>());
}

TEST(MainMap, ChestsStandOnlyOnObelisksOfThisChapter) {
    Driver game{inWorld({.lastLevel = 196})};
    const auto waiting = ChestChallenge::getInstance()->getChests();
    const auto here = std::ranges::count_if(waiting, [](const auto& chest) { return chest.level <= 200; });
    // Some chests have to lie within this chapter and some beyond it. If they were all on one
    // side, the count below would pass without showing that the map tells them apart.
    ASSERT_THAT(here, AllOf(Gt(0), Lt(std::ssize(waiting))));

    const MainMap* map = enterMap(game);
    const auto chests = game.findAll<MapChest>();
    ASSERT_THAT(chests, SizeIs(here));
    EXPECT_EQ(chests[0]->getPosition(), map->getObeliskPosition(chests[0]->getLevel()));
    game.tap(chests[0]);
    game.waitFor<PopChestChallengeBegin>();

    game.skipTime(std::chrono::seconds{ChestChallenge::getInstance()->getExpiredTime() + 1});
    game.waitUntilGone<MapChest>(3);
}

TEST(MapObject, IsDrawnOnlyWhenItsRecipeIsWhole) {
    Driver game{{.boot = Boot::Engine}};
    game.expectMissing(engine::AssetKind::Picture, "*/absent.png");
    const std::string sky = "sky_loop_1024x256.jpg";
    // The first case is a whole recipe, and those after it break one thing each: a number missing
    // at the end, a 0 in the third place, a picture that does not exist. The same values that suit
    // KXLiquid give nothing for KXTwirl, and a plain name such as clouds_00_01 needs no parameters
    // at all.
    const struct {
        std::string type;
        std::vector<std::string> params;
        bool drawn;
    } cases[] = {
        {"embeded;KXLiquid", {sky, "2", "4", "4", "1", "3"}, true},
        {"embeded;KXLiquid", {sky, "2", "4", "4", "1"}, false},
        {"embeded;KXLiquid", {sky, "2", "0", "4", "1", "3"}, false},
        {"embeded;KXWaves3D", {"absent.png", "2", "4", "4", "1", "3"}, false},
        {"embeded;KXMoveTexture0By", {sky, "-", "5", "1", "0", "200"}, true},
        {"embeded;KXTwirl", {sky, "2", "4", "4", "1", "3"}, false},
        {"clouds_00_01", {}, true},
        {"smoke", {}, false},
    };
    for (const auto& [type, params, drawn] : cases) {
        MapObject* object = game.show(MapObject::create(type, 0, params));
        // A broken recipe still yields an object that can be added to the scene; it merely has no
        // width and no children.
        EXPECT_EQ(object->getSize().width > 0, drawn) << type << PrintToString(params);
        EXPECT_EQ(object->getChildren().empty(), !drawn);
    }
    game.step(3);
    game.draw();
}

TEST(MapLocation, RevealsALinkedObjectWithItsObelisk) {
    Driver game{inWorld({.lastLevel = 1})};
    const auto linkedTo = [](int obelisk) {
        return MapObjectData{.type = std::to_string(obelisk), .linked = obelisk};
    };
    MapLocationData record =
        MapManager::getInstance()->getLocationsData(MapManager::getInstance()->getChapterById(0))[0];
    // With level 1 passed, obelisk 2 is the furthest one reached. Objects linked to 0 and 2
    // therefore show, while those for 3 and 11 stay hidden. Each type repeats its number, so the
    // result can be read off the types.
    record.objects = {linkedTo(0), linkedTo(2), linkedTo(3), linkedTo(11)};

    game.show(MapStrip::create())->addLocations(0, {&record, 1});
    game.find<MapLocation>()->update();
    EXPECT_THAT(game.findAll<MapObject>(),
                ElementsAre(Property(&MapObject::getType, "0"), Property(&MapObject::getType, "2")));
}

TEST(MapUnlock, AReachedLocationOpensAndPaysItsRewardOnce) {
    Driver game{inWorld({.lastLevel = 10, .unlockedLocations = 1, .coins = 100, .events = false})};
    enterMap(game, 11);
    EXPECT_FALSE(obeliskOf(game, 11));

    // The reference keeps the window alive after it has left the scene. It is closed by the button
    // first and by a direct call after that, and the second closing must not pay the reward again.
    const engine::Ref window = game.waitFor<TZWindowOpenNewLocation>();
    game.tapText("Continue");
    game.waitUntil([&] { return !window->getIsOpen(); });
    window->close();
    game.waitUntilGone<TZWindowOpenNewLocation>();

    const int reward = std::stoi(Localization::getInstance()->getLocationDictionary(2)["price"]);
    EXPECT_EQ(UserProfile::getInstance()->getCoins(), 100 + reward);
    EXPECT_EQ(UserProfile::getInstance()->getMoney(), 5);
    EXPECT_TRUE(obeliskOf(game, 11));
    game.waitUntil([&] {
        return game.backend().books().number(currentAccount(), server::field::kCoins) == 100 + reward;
    });
}

TEST(MapUnlock, TheLockOrdersOnceAndTheCloudsMoveOn) {
    Driver game{inWorld({.lastLevel = 20, .unlockedLocations = 2, .events = false})};
    int orders = 0;
    vyr::BackendDelegate::makePurchase.connect([&](const vyr::PurchaseOrder&) { ++orders; });
    MainMap* map = enterMap(game, 20);
    const engine::Node* clouds = game.findTag(MainMap::kCloudsTag);
    const float before = clouds->getPositionX();
    ASSERT_THAT(picturesIn(map, kLock), SizeIs(1));

    // Two clicks in a row, the second before the first purchase has been settled, must lead to a
    // single order.
    map->onClickUnlock();
    map->onClickUnlock();
    EXPECT_EQ(orders, 1);

    game.tapText("Continue");
    game.wait(2);
    EXPECT_EQ(UserProfile::getInstance()->getUnlocks(), 3);
    EXPECT_THAT(picturesIn(map, kLock), IsEmpty());
    // The clouds stood behind two locations and now stand behind four, twice as far, although the
    // player's unlocks have risen just from 2 to 3.
    EXPECT_EQ(clouds->getPositionX(), before * 2) << "the fourth location opens by itself";
    EXPECT_FALSE(map->showMagicPortal());
}

TEST(MapUnlock, LocationsLeftBehindOpenOneAfterAnother) {
    Driver game{inWorld({.lastLevel = 34, .unlockedLocations = 1, .events = false})};
    enterMap(game);
    for (int location : {2, 3}) {
        game.waitFor<TZWindowOpenNewLocation>();
        // The unlock is already counted while its window is still open, and the next location
        // waits until that window has gone.
        EXPECT_EQ(UserProfile::getInstance()->getUnlocks(), location);
        game.pressBack();
        game.waitUntilGone<TZWindowOpenNewLocation>();
    }
    game.wait(2);
    EXPECT_EQ(UserProfile::getInstance()->getUnlocks(), 3);
}

TEST(MapUnlock, TheEndOfTheWorldIsAnnouncedOnce) {
    Driver game{inWorld({.lastLevel = 20, .unlockedLocations = 2, .events = false}, 20)};
    enterMap(game, 21);
    ASSERT_EQ(KXDialog::getCountOfOpenedWindows(), 1);
    game.pressBack();
    game.wait(1);
    EXPECT_FALSE(game.find<MainMap>()->showMagicPortal());
    EXPECT_EQ(KXDialog::getCountOfOpenedWindows(), 0);
}

TEST(MapStartup, TheNextChapterIsDownloadedAndShown) {
    Driver game{inWorld({.lastLevel = 200, .events = false})};
    EXPECT_EQ(enterMap(game)->getChapterId(), 0);
    // There may be no map for a moment while one chapter replaces the other, so the search result
    // is checked before it is asked for its chapter.
    game.waitUntil([&] { return game.find<MainMap>() && game.find<MainMap>()->getChapterId() == 1; });
    EXPECT_TRUE(obeliskOf(game, 201));
}

TEST(MapStartup, ADeepLinkOpensItsWindowBeforeTheChainGoesOn) {
    Driver game{inWorld({.lastLevel = 10, .unlockedLocations = 1, .events = false})};
    DepLink::getInstance()->setCode(DepLinkCode::WIN_BUY_COINS);
    enterMap(game);
    game.waitFor<TZWindowBuy>();
    game.wait(1);
    // Location 2 is due as well, since level 10 is passed. It must stay locked for as long as the
    // linked window is open.
    EXPECT_EQ(UserProfile::getInstance()->getUnlocks(), 1);

    game.pressBack();
    game.waitFor<TZWindowOpenNewLocation>();
    EXPECT_FALSE(game.find<TZWindowBuy>());
}

TEST(MapIntro, TakesNoTapsAndEndsInTheTutorial) {
    Driver game{inWorld({.lastLevel = 9})};
    UserProfile::getInstance()->setIntro(true);
    game.showScene(MapIntro::scene());
    EXPECT_FALSE(UserProfile::getInstance()->isIntro());

    game.wait(12);
    // Obelisk 10 is the next level and would open a window on an ordinary map; during the intro
    // the tap must do nothing.
    game.tap(obeliskOf(game, 10));
    game.wait(0.5);
    EXPECT_EQ(KXDialog::getCountOfOpenedWindows(), 0);
    game.waitFor<TZGame>();
    EXPECT_EQ(GState::getInstance()->getCurrentLevel(), 0);
}

TEST(MapIntro, CanBeSkippedOnceItsButtonShows) {
    Driver game{inWorld({})};
    game.showScene(MapIntro::scene());
    const engine::Vec2 button = engine::winSize().at(0.5f, 0.25f);
    // Too early: the button is not there yet, so the intro must still be running after the wait.
    // The same spot ends it on the second tap.
    game.tap(button);
    game.wait(3.5);
    ASSERT_TRUE(game.find<MapIntro>());
    game.tap(button);
    game.waitFor<TZGame>(5);
}

} // namespace
