/*
 * Checks the bars that frame the world map and the selector that switches chapters. The tests
 * change the player's profile, step a frame and read the bars' pictures and texts, or tap a button
 * and wait for its window. The selector tests go one step further and swap the chapter list for
 * one written to a temporary folder, which gives the list enough rows to scroll.
 */
#include "dialogs/Placement.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "map/DailyEventButton.h"
#include "map/MainMap.h"
#include "map/MapSelector.h"
#include "map/MapStrip.h"
#include "map/MenuBottomBar.h"
#include "map/MenuTopBar.h"
#include "state/GState.h"
#include "state/events/DailyChallenge.h"
#include "state/player/InboxManager.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "tests/map/World.h"
#include "tests/support/TempFolder.h"
#include "ui/KXButton.h"
#include "ui/KXLayerScrollVertical.h"
#include "utils/MapManager.h"
#include "utils/ScreenLocker.h"
#include "windows/account/PopConnect.h"
#include "windows/events/PopDailyChallengeSlot.h"
#include "windows/settings/TZWindowSettingsTabs.h"
#include "windows/shop/TZWindowBuyLives.h"
#include "windows/shop/TZWindowShop.h"
#include "windows/social/PopInbox.h"

#include <fmt/format.h>

using namespace test;
using namespace testing;
using namespace std::chrono_literals;

namespace {

constexpr char kInfinity[] = "bottom_bar/lifes_infinity.png";
constexpr char kChapterButton[] = "Menu/Interface/button_selectmap_active.png";

bool isFilledTo(const MenuBottomBar* bar, int level) {
    return !picturesIn(bar->getLivesIcon(), fmt::format("bottom_bar/lifes_{}.png", level)).empty();
}

// The remaining time is the one text in the bar with a colon in it, and the tests rely on that to
// recognise it.
bool showsTimer(MenuBottomBar* bar) {
    return Value(textsIn(bar), Contains(HasSubstr(":")));
}

TEST(MenuBottomBar, FollowsLivesAndCurrency) {
    Driver game{inWorld({.lastLevel = 4, .keysPerLevel = 2, .coins = 700, .crystals = 31, .events = false})};
    MenuBottomBar* bar = enterMap(game)->getMenuBottomBar();
    // The glass has pictures 0 to 9, and the level is the lives' share of the maximum, rounded
    // down: of 5 lives, 2 give 2 * 9 / 5 = 3.6 and so 3, and 4 give 7.2 and so 7. With the maximum
    // raised to 9 further down, 5 lives give level 5 and the glass is no longer full.
    for (const auto& [lives, level] : {std::pair{0, 0}, {1, 1}, {2, 3}, {4, 7}, {5, 9}}) {
        UserProfile::getInstance()->setLives(lives);
        game.step();
        EXPECT_TRUE(isFilledTo(bar, level)) << lives;
        EXPECT_EQ(showsTimer(bar), lives < 5) << lives;
    }
    UserProfile::getInstance()->setMaxLives(9);
    UserProfile::getInstance()->setLives(5);
    UserProfile::getInstance()->addCoins(50, false);
    game.step();
    EXPECT_TRUE(isFilledTo(bar, 5));
    // Four levels with 2 keys each make the 8 in front of the slash.
    EXPECT_THAT(textsIn(bar), AllOf(Contains("750"), Contains("31"), Contains(StartsWith("8/"))));
}

TEST(MenuBottomBar, RedrawsTheGlassAsUnlimitedLivesComeAndGo) {
    Driver game{inWorld({.crystals = 100000, .lives = 2, .events = false})};
    MenuBottomBar* bar = enterMap(game)->getMenuBottomBar();
    UserProfile* player = UserProfile::getInstance();

    player->addUnlimitedLivesTime(60);
    game.step();
    EXPECT_THAT(picturesIn(bar, kInfinity), SizeIs(1));
    // A second may or may not have passed by the time the text is read, so both values are
    // accepted.
    EXPECT_THAT(textsIn(bar), Contains(AnyOf("01:00", "00:59")));

    game.skipTime(61s);
    player->setLives(2);
    game.step();
    EXPECT_THAT(picturesIn(bar, kInfinity), IsEmpty());
    EXPECT_TRUE(isFilledTo(bar, 3));
    game.tap(findAll<KXButton>(bar->getLivesIcon()->getParent()->getParent()).back());
    game.waitFor<TZWindowBuyLives>()->close();

    player->addUnlimitedLivesTime(600);
    game.step();
    UserShop::getInstance()->makePurchase(
        ProductId::IMMORTABILITY,
        UserShop::getInstance()->getProduct(ProductId::IMMORTABILITY).getPrice({}, {}).getCurrency(), {},
        "test");
    // The purchase replaces time that is still running. The countdown has to go while the infinity
    // sign stays, since these lives no longer run out.
    game.waitUntil([&] { return !showsTimer(bar); });
    EXPECT_THAT(picturesIn(bar, kInfinity), SizeIs(1));
}

TEST(MenuBottomBar, TheLiquidTiltsOnlyInAPartlyFilledGlass) {
    Driver game{inWorld({.events = false})};
    MenuBottomBar* bar = enterMap(game)->getMenuBottomBar();
    bar->setAccelerometerEnabled(false);
    // Gravity turned by 30 degrees in the plane of the screen: 0.5 is the sine of 30 degrees and
    // 0.866 its cosine. The device's own sensor is switched off above, so its readings cannot mix
    // with these.
    const engine::Vec3 tilted{-0.5f, -0.866f, 0};
    bar->didAccelerate(tilted);
    EXPECT_EQ(bar->getLivesIcon()->getRotation(), 0);

    UserProfile::getInstance()->setLives(3);
    bar->didAccelerate(tilted);
    EXPECT_NEAR(bar->getLivesIcon()->getRotation(), 30, 0.11);

    // Lying flat, the device gives no direction within the screen, and the liquid settles back to
    // level over a short time.
    bar->didAccelerate({0, 0, -1});
    game.wait(1.1);
    EXPECT_NEAR(bar->getLivesIcon()->getRotation(), 0, 0.001);
}

TEST(MenuBottomBar, KeepsDragsAndAnswersTheKeys) {
    Driver game{inWorld({.lastLevel = 15, .events = false})};
    enterMap(game);
    const float x = game.find<MapStrip>()->getPositionX();
    game.drag({20, 20}, {400, 300});
    EXPECT_EQ(game.find<MapStrip>()->getPositionX(), x);

    game.pressKey(engine::Key::Menu);
    game.pressKey(engine::Key::Menu);
    EXPECT_THAT(game.findAll<TZWindowShop>(), SizeIs(1));

    const engine::Ref locker = ScreenLocker::create();
    locker->show();
    // Under a shown locker Back must do nothing, so the shop is still counted. After the locker
    // closes, the same key shuts the shop.
    game.pressBack();
    EXPECT_EQ(KXDialog::getCountOfOpenedWindows(), 1);
    locker->close();
    game.pressBack();
    game.waitUntilGone<TZWindowShop>();

    game.tapText("Settings");
    game.waitFor<TZWindowSettingsTabs>()->close();
    game.waitUntilGone<TZWindowSettingsTabs>();
    ASSERT_TRUE(game.find<MainMap>());
    // With no window left to close, Back leaves the map itself.
    game.pressBack();
    game.waitUntilGone<MainMap>();
}

TEST(MenuTopBar, InvitesAGuestAndOffersTheDailyEventUntilMidnight) {
    Driver game{inWorld({.lastLevel = 60})};
    DailyChallenge::getInstance()->reset();
    enterMap(game);
    tapPicture(game, "Menu/Interface/guest_avatar.png");
    game.waitFor<PopConnect>()->close();
    game.waitUntilGone<PopConnect>();

    tapPicture(game, "DailyEvent/icon.png");
    game.waitFor<PopDailyChallengeSlot>();
    game.skipTime(13h);
    game.waitUntilGone<DailyEventButton>(3);
}

TEST(MenuTopBar, ShowsASignedInPlayerTheInbox) {
    Driver game{inWorld({.lastLevel = 4, .signedIn = true, .events = false})};
    MenuTopBar* bar = enterMap(game)->getMenuTopBar();
    game.backend().books().deliver({.from = "1", .to = currentAccount(), .type = "life", .value = 1});
    InboxManager::getInstance()->fetch();
    game.waitUntil([] { return InboxManager::getInstance()->getMessageCount() > 0; });
    EXPECT_THAT(textsIn(bar), Contains(std::to_string(InboxManager::getInstance()->getMessageCount())));

    const std::vector<engine::Node*> inbox = picturesIn(bar, "Menu/Interface/inbox_convert.png");
    ASSERT_THAT(inbox, SizeIs(1));
    EXPECT_EQ(inbox.front()->getParent()->getTag(), 0);

    tapPicture(game, "Menu/Interface/avatar_frame.png");
    EXPECT_EQ(KXDialog::getCountOfOpenedWindows(), 0);
    tapPicture(game, "Menu/Interface/inbox_convert.png");
    game.waitFor<PopInbox>();
}

TEST(MapSelector, IgnoresALockedChapterAndTheOneThatIsShown) {
    Driver game{inWorld({.lastLevel = 4, .events = false})};
    // A weak reference does not keep the map alive, so at the end it tells whether this very map
    // survived or was replaced by a new one of the same chapter.
    const engine::WeakRef<MainMap> map = enterMap(game);
    tapPicture(game, kChapterButton);
    tapPicture(game, "maps/info/review_1_locked.jpg");
    ASSERT_TRUE(game.find<MapSelector>()->getIsOpen());
    tapPicture(game, "maps/info/review_0.jpg");
    game.wait(2);
    EXPECT_FALSE(game.find<MapSelector>());
    EXPECT_TRUE(map && map->isRunning());
}

// A map said to show this chapter, whether or not the chapter list holds it.
class MapOfChapter : public MainMap {
public:
    explicit MapOfChapter(std::uint16_t chapter) { chapterId = chapter; }
};

// Where the chapter list stands when the selector opens over a map of this chapter.
float listOffsetOver(Driver& game, std::uint16_t chapter) {
    const engine::Ref<MapOfChapter> map{engine::make<MapOfChapter>(chapter)};
    // The selector finds out the shown chapter through the state, so the map is registered before
    // the selector is created. It is taken out again before this function returns, because the
    // reference above then lets go of the map and the state would be left with a dead pointer.
    GState::getInstance()->setMapScene(map.get());
    auto* selector = MapSelector::create({});
    selector->open();
    game.wait(1);
    const float offset = findAll<KXLayerScrollVertical>(selector).at(0)->getContentLayer()->getPositionY();
    selector->close();
    game.waitUntilGone<MapSelector>();
    GState::getInstance()->setMapScene(nullptr);
    return offset;
}

TEST(MapSelector, ScrollsToTheShownChapterOnlyWhenTheListHoldsIt) {
    Driver game{returning({.lastLevel = 4, .events = false})};
    // Enough rows to scroll: six chapters, those beyond the packaged two lent the second one's pictures.
    const TempFolder content;
    std::string chapters;
    for (int id = 0; id < 6; ++id) {
        // Chapters follow each other without gaps, 200 levels each: id 0 starts at level 1, id 1
        // at 201, id 5 at 1001.
        chapters += fmt::format(R"(<map id="{}" first_level="{}" count_levels="200"/>)", id, 1 + 200 * id);
        for (const char* variant : {"", "_locked"}) {
            if (id > 1) {
                const std::string picture = fmt::format("maps/info/review_1{}.jpg", variant);
                writeFile(content / fmt::format("maps/info/review_{}{}.jpg", id, variant),
                          readFile(engine::Files::fullPath(picture)));
            }
        }
    }
    writeFile(content / "maps/info/config.xml", "<maps>" + chapters + "</maps>");
    std::vector<std::string> paths = engine::Files::searchPaths();
    // The folder goes to the front of the search paths, so its config.xml is found before the
    // packaged one. The chapters have to be loaded again for the change to take effect.
    paths.insert(paths.begin(), content.path().string());
    engine::Files::setSearchPaths(paths);
    MapManager::getInstance()->load();

    const float top = listOffsetOver(game, 1);
    // Chapter 3 lies two rows below chapter 1, and a row is 250 high, so the list stands 500
    // further on, converted to points. Chapter 7 is not among the ids 0 to 5, and for it the list
    // stays where chapter 1 has it.
    EXPECT_FLOAT_EQ(listOffsetOver(game, 3) - top, kit::toPoints(2 * 250.0f));
    EXPECT_EQ(listOffsetOver(game, 7), top);
}

TEST(MapSelector, ShowsThePickedChapterAtThePlayersLevel) {
    Driver game{inWorld({.lastLevel = 204, .events = false})};
    enterMap(game, 50);
    MapManager* maps = MapManager::getInstance();
    game.waitUntil([maps] { return maps->isChapterLoaded(maps->getChapterById(1)); });
    tapPicture(game, kChapterButton);
    tapPicture(game, "maps/info/review_1.jpg");
    game.waitUntil([&] { return game.find<MainMap>() && game.find<MainMap>()->getChapterId() == 1; });
    // The map was entered at level 50, but the new chapter opens at the level after the last one
    // passed, 204 + 1.
    EXPECT_EQ(GState::getInstance()->getSelectedLevel(), 205);
}

} // namespace
