// The screens of the adventures and of the butterfly event, where their packages or the player stray from the
// usual road, and the tables from which their prizes are drawn.
#include "backend/BackendDelegate.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/ButterflyMap.h"
#include "state/GState.h"
#include "state/events/AdventureManager.h"
#include "state/events/ButterflyChallenge.h"
#include "state/events/ChestChallenge.h"
#include "state/player/UserProfile.h"
#include "tests/map/World.h"
#include "tests/support/Events.h"
#include "tests/support/Pictures.h"
#include "ui/KXButton.h"
#include "utils/FileHelper.h"
#include "windows/adventure/AdventureSelector.h"
#include "windows/adventure/TZAdventureDesc.h"
#include "windows/adventure/TZWindowAdventuresSelectorNew.h"
#include "windows/adventure/TZWindowAdventuresUnpackGifts.h"
#include "windows/events/PopButterflyBegin.h"
#include "windows/events/PopButterflyReward.h"
#include "windows/events/PopChestChallengeReward.h"
#include "windows/events/PopDailyChallengeReward.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace testing;

constexpr char kBackButton[] = "Dialogs/AdventuresSelector/back_button_normal.png";
constexpr char kOrbsSheet[] = "game/FastOrbs/sprites_orbs_revolver.plist";
// One frame of the sheet above; finding it in the frame cache shows that the sheet is loaded.
constexpr char kOrb[] = "shop_sphere_2.png";

// A base passed in replaces the default one whole, so a caller that sets only a date has to name
// the blank scene again.
Setup veteran(Setup base = {.boot = Boot::BlankScene}) {
    return returning({.lastLevel = 40}, std::move(base));
}

// Downloads the adventure through its tile, and leaves its map on the screen.
TZWindowAdventuresSelectorNew* openThroughTile(Driver& game, const KnownAdventure& adventure) {
    AdventureSelector::create()->open();
    game.wait(1);
    const auto tiles = game.findAll<TZAdventureDesc>();
    const auto tile = std::ranges::find(tiles, adventure.mapId, &TZAdventureDesc::getMapId);
    if (tile == tiles.end()) {
        // Thrown rather than returned as null, because a null result already means that the tile
        // was tapped and no map opened.
        throw std::runtime_error("no tile");
    }
    game.tap(*tile);
    game.wait(3);
    // A plain find after a fixed wait, not waitFor: the broken package has to come back as null
    // here instead of counting as a wait that failed.
    return game.find<TZWindowAdventuresSelectorNew>();
}

bool hasActiveAdventure() {
    return !GState::getInstance()->getActiveAdventure().empty();
}

// Only the back buttons leave the adventure; the back key and a browser that gives way to a map keep it.
TEST(AdventureMap, OnlyTheBackButtonsLeaveTheAdventureAndABrokenPackageOpensNothing) {
    Driver game{inWorld({.lastLevel = 40})};
    enterMap(game);
    ASSERT_NE(openThroughTile(game, kCoralShore), nullptr);
    // Held as a copy, because the test makes this adventure active twice more by hand and later
    // needs its path to spoil the package.
    const AdventureManager::Adventure coral = AdventureManager::getInstance()->getAdventure(kCoralShore.name);
    // As after one of its levels.
    GState::getInstance()->setActiveAdventure(coral);
    // The back key closes the map but must leave the adventure active.
    game.pressBack();
    game.waitUntilGone<TZWindowAdventuresSelectorNew>();
    EXPECT_TRUE(hasActiveAdventure());

    // The second opening goes through the selector again, with the adventure still active from
    // before, so this also covers the selector giving way to the map.
    ASSERT_NE(openThroughTile(game, kCoralShore), nullptr);
    EXPECT_TRUE(hasActiveAdventure());
    tapPicture(game, kBackButton);
    game.waitUntilGone<TZWindowAdventuresSelectorNew>();
    EXPECT_FALSE(hasActiveAdventure());

    // The map's back button leads to the selector, which is the next screen to try both ways out
    // of.
    game.waitFor<AdventureSelector>();
    game.wait(1);
    // The back button has just cleared the active adventure. It is set again so that the back key
    // has something it could wrongly clear.
    GState::getInstance()->setActiveAdventure(coral);
    game.pressBack();
    game.waitUntilGone<AdventureSelector>();
    EXPECT_TRUE(hasActiveAdventure());
    AdventureSelector::create()->open();
    game.wait(1);
    tapPicture(game, kBackButton);
    game.waitUntilGone<AdventureSelector>();
    EXPECT_FALSE(hasActiveAdventure());

    // Cuts the package's XML off in the middle of a tag. This comes last because the adventure
    // cannot be opened from then on.
    ASSERT_TRUE(FileHelper::saveData(coral.path + "/data.xml", "<levels><level"));
    // The capture has to begin before the tile is tapped, or the error line would already have
    // gone to the real output.
    testing::internal::CaptureStdout();
    EXPECT_EQ(openThroughTile(game, kCoralShore), nullptr);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("ERROR: "));
    // The selector must still be up, so the player is not left without a screen.
    EXPECT_NE(game.find<AdventureSelector>(), nullptr);
}

// Both hold the boosters' orbs ready, whatever was loaded before.
TEST(AdventureScreens, LoadTheOrbsSheet) {
    Driver game{inWorld({.lastLevel = 40})};
    enterMap(game);
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    ASSERT_NE(openThroughTile(game, kCoralShore), nullptr);
    const AdventureManager::Adventure coral = AdventureManager::getInstance()->getAdventure(kCoralShore.name);

    // Opening the map above may have loaded the sheet already. Only after it is removed, and its
    // frame is confirmed missing, does finding the frame again prove that create() loaded it.
    frames.removeSheet(kOrbsSheet);
    ASSERT_EQ(frames.find(kOrb), nullptr);
    EXPECT_NE(AdventureSelector::create(), nullptr);
    EXPECT_NE(frames.find(kOrb), nullptr) << "browser";

    // Removed a second time because the selector has just brought it back; otherwise the map's
    // check would pass on the selector's work.
    frames.removeSheet(kOrbsSheet);
    EXPECT_NE(TZWindowAdventuresSelectorNew::create(coral), nullptr);
    EXPECT_NE(frames.find(kOrb), nullptr) << "map";
}

TEST(ButterflyMap, OnlyTheNextStageReactsSilentlyAndADragOpensNothing) {
    Driver game{veteran({.boot = Boot::BlankScene, .date = kButterflyDay})};
    ButterflyChallenge::getInstance()->start();
    // Two stages are won and the third is next. The three lit markers are therefore stages 1, 2
    // and 3, the two unlit ones are 4 and 5, and the single glow belongs to stage 3.
    ButterflyChallenge::getInstance()->setLevelId(2);
    ButterflyMap* map = ButterflyMap::create();
    map->open();
    game.wait(1);
    EXPECT_THAT(picturesIn(map, "maps/butterfly/obelisk_on.png"), SizeIs(3));
    EXPECT_THAT(picturesIn(map, "maps/butterfly/obelisk_off.png"), SizeIs(2));
    EXPECT_THAT(picturesIn(map, "maps/butterfly/obelisk_glow.png"), SizeIs(1));

    const auto buttons = findAll<KXButton>(map);
    // A marker's button carries its stage number as its tag, as the stage of the window opened
    // below confirms.
    const auto next = std::ranges::find(buttons, 3, &KXButton::getTag);
    ASSERT_NE(next, buttons.end());
    const engine::Vec2 marker = (*next)->convertToWorldSpace((*next)->getContentSize().at(0.5f, 0.5f));
    // The drag begins on the very point that is tapped afterwards, so the two outcomes differ by
    // the movement alone. It also has to go first, while no stage window is up.
    game.drag(marker, marker + engine::Vec2{200, 0});
    game.wait(1);
    EXPECT_EQ(game.find<PopButterflyBegin>(), nullptr);

    game.tap(marker);
    EXPECT_EQ(game.waitFor<PopButterflyBegin>()->getStage(), 3);
    EXPECT_THAT(game.soundsPlayed(), Not(Contains("Sounds/02_click(2).mp3")));
}

// The time runs out while the map, and then a stage's window, is up: neither begins the stage.
TEST(ButterflyMap, OnceTheTimeRunsOutUnderItNoStageBegins) {
    Driver game{veteran({.boot = Boot::BlankScene, .date = kButterflyDay})};
    ButterflyChallenge& event = *ButterflyChallenge::getInstance();
    event.start();
    // The map is built while the event still runs, so its first marker starts out as the next
    // stage to play.
    ButterflyMap* map = ButterflyMap::create();
    map->open();
    game.wait(1);
    const auto buttons = findAll<KXButton>(map);
    const auto next = std::ranges::find(buttons, 1, &KXButton::getTag);
    ASSERT_NE(next, buttons.end());
    const engine::Vec2 marker = (*next)->convertToWorldSpace((*next)->getContentSize().at(0.5f, 0.5f));

    // One second past the time left, so that the event is over and not merely at its last moment.
    game.skipTime(std::chrono::seconds{event.getLeftTime() + 1});
    game.tap(marker);
    game.wait(1);
    EXPECT_EQ(game.find<PopButterflyBegin>(), nullptr);
    // The map that was already open has to drop its glow too, not just a map created later.
    EXPECT_THAT(picturesIn(map, "maps/butterfly/obelisk_glow.png"), IsEmpty());

    // The marker no longer opens this window, so it is created directly, as if it had been up when
    // the time ran out.
    auto* stage = PopButterflyBegin::create(event.getMapId(), 1);
    // Optional, so that a window which closed without answering is told apart from one that
    // answered 0. The callback writes to this local, which therefore has to outlive the window.
    std::optional<int> answer;
    stage->tagCallback = [&answer](int tag) { answer = tag; };
    stage->open();
    game.wait(1);
    tapPicture(game, "Dialogs/BeginEndLevel/buttonPlay_on.png");
    game.waitUntilGone<PopButterflyBegin>();
    ASSERT_TRUE(answer.has_value());
    // Pressing Play must still close the window with an answer, but not with the one that begins
    // the stage.
    EXPECT_NE(*answer, static_cast<int>(PopButterflyBegin::Result::Play));
}

// With no stage left to play, the stage that would have come next is drawn as one not reached, so that the
// lit markers are the stages won.
TEST(ButterflyMap, OnceTheTimeIsUpLightsOnlyTheStagesWon) {
    Driver game{veteran({.boot = Boot::BlankScene, .date = kButterflyDay})};
    ButterflyChallenge& event = *ButterflyChallenge::getInstance();
    event.start();
    game.skipTime(std::chrono::seconds{event.getLeftTime() + 1});
    // Both ends and their neighbours: nothing won, one, all but one, and all five. With 4 won, the
    // map shows 4 lit markers, 5 - 4 = 1 unlit and no glow.
    for (const std::uint16_t won : {0, 1, 4, 5}) {
        event.setLevelId(won);
        ButterflyMap* map = ButterflyMap::create();
        map->open();
        game.wait(1);
        EXPECT_THAT(picturesIn(map, "maps/butterfly/obelisk_on.png"), SizeIs(won)) << won << " won";
        EXPECT_THAT(picturesIn(map, "maps/butterfly/obelisk_off.png"),
                    SizeIs(ButterflyChallenge::kStageCount - won))
            << won << " won";
        EXPECT_THAT(picturesIn(map, "maps/butterfly/obelisk_glow.png"), IsEmpty()) << won << " won";
        map->close();
        // Each map has to be gone before the next one opens, so that only one is up at a time.
        game.waitUntilGone<ButterflyMap>();
    }
}

TEST(ButterflyMap, ItsBackButtonClosesItWithoutAClick) {
    Driver game{veteran({.boot = Boot::BlankScene, .date = kButterflyDay})};
    ButterflyChallenge::getInstance()->start();
    ButterflyMap::create()->open();
    game.wait(1);
    tapPicture(game, "Dialogs/AdventuresSelector/back_button_normal.png");
    game.waitUntilGone<ButterflyMap>();
    EXPECT_THAT(game.soundsPlayed(), Not(Contains("Sounds/02_click(2).mp3")));
}

TEST(ChestPrize, IsGrantedOnceWhenItsWindowGoesUnclaimed) {
    Driver game{veteran()};
    ChestChallenge& chests = *ChestChallenge::getInstance();
    const ChestChallenge::Chest chest = chests.getChests().at(0);
    // Unlocking the chest's own level is what makes its reward pending, as the next line asserts.
    chests.unlockLevel(chest.level);
    ASSERT_TRUE(chests.hasReward());
    // Read after the unlocking, so that the difference below is only what the window pays.
    const int coins = UserProfile::getInstance()->getCoins();

    auto* window = PopChestChallengeReward::create();
    window->open();
    game.wait(1);
    // Closes the window from code, with no tap on a claim button.
    window->closeWith(0);
    game.waitUntilGone<PopChestChallengeReward>();
    game.wait(1);
    // An exact sum, so that a reward paid twice fails just as one never paid does.
    EXPECT_EQ(UserProfile::getInstance()->getCoins(), coins + ChestChallenge::getReward(chest.color).coins);
    EXPECT_FALSE(chests.hasReward());
}

TEST(ButterflyPrize, WithoutItsProductTheWindowOwnsUpAndCloses) {
    Driver game{veteran({.boot = Boot::BlankScene, .date = kButterflyDay})};
    ButterflyChallenge::getInstance()->start();
    // As a catalogue that lacks the prize.
    sigc::connection hidden =
        vyr::BackendDelegate::getProduct.connect([](const std::string& productId, vyr::Product& product) {
            // Empties only the prize's product; lookups of other products pass through unchanged.
            if (productId == "challenge") {
                product = {};
            }
        });
    const int coins = UserProfile::getInstance()->getCoins();
    PopButterflyReward::create()->open();
    game.wait(1);
    // Started just before the tap, so that the error has to come from claiming and not from
    // opening the window.
    testing::internal::CaptureStdout();
    game.tapText("Claim");
    game.waitUntilGone<PopButterflyReward>();
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("ERROR: "));
    EXPECT_EQ(UserProfile::getInstance()->getCoins(), coins);
    // The event ends even though nothing was paid, so the window does not hold the player in it.
    EXPECT_TRUE(ButterflyChallenge::getInstance()->hasState(ChallengeState::Finished));
    // The signal is static and would keep this handler for the tests that run later in the same
    // process.
    hidden.disconnect();
}

TEST(PrizeTables, EachRollFallsInOneRowAndNoneBeyondTheLast) {
    using Gift = TZWindowAdventuresUnpackGifts::Gift;
    // The rolls sit on both sides of each border: 60 still gives few coins and 61 already gives
    // some. Rolls 0 and 100 check the outer ends, and both give more gifts, as 94 to 99 do.
    const std::vector<std::pair<int, Gift>> gifts{
        {0, Gift::MoreGifts},  {1, Gift::FewCoins},   {60, Gift::FewCoins},  {61, Gift::SomeCoins},
        {80, Gift::SomeCoins}, {81, Gift::ManyCoins}, {90, Gift::ManyCoins}, {91, Gift::Crystals},
        {93, Gift::Crystals},  {94, Gift::MoreGifts}, {99, Gift::MoreGifts}, {100, Gift::MoreGifts},
    };
    for (const auto& [roll, gift] : gifts) {
        EXPECT_EQ(TZWindowAdventuresUnpackGifts::giftFor(roll), gift) << roll;
    }

    using Prize = PopDailyChallengeReward::Prize;
    using Winnings = PopDailyChallengeReward::Winnings;
    // Here too a row includes its upper end: 500 gives crystals and 501 unlimited lives. The last
    // row runs from 7501 through 10000, so the highest roll still wins 500 coins.
    const std::vector<std::pair<int, Winnings>> card{
        {0, {Prize::Crystals}},          {500, {Prize::Crystals}},      {501, {Prize::UnlimitedLives}},
        {1000, {Prize::UnlimitedLives}}, {1001, {Prize::Coins, 10000}}, {1500, {Prize::Coins, 10000}},
        {1501, {Prize::Coins, 2000}},    {3501, {Prize::Coins, 1000}},  {7500, {Prize::Coins, 1000}},
        {7501, {Prize::Coins, 500}},     {9999, {Prize::Coins, 500}},   {10000, {Prize::Coins, 500}},
    };
    for (const auto& [roll, winnings] : card) {
        // Compares whole winnings, so that a coin row with the right prize but the wrong amount
        // fails as well.
        EXPECT_EQ(PopDailyChallengeReward::winningsFor(roll), winnings) << roll;
    }
}

} // namespace
} // namespace test
