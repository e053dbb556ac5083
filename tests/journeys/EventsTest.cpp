// The adventures and the timed events, from their first window to their prize, on the test clock, by a
// player well past the level from which they are offered. Each prize must outlast a restart.
#include "tests/support/Events.h"

#include "game/TZGame.h"
#include "map/ButterflyMap.h"
#include "map/MainMap.h"
#include "state/GState.h"
#include "state/events/AdventureManager.h"
#include "state/events/ButterflyChallenge.h"
#include "state/events/ChestChallenge.h"
#include "state/events/DailyChallenge.h"
#include "state/player/UserProfile.h"
#include "tests/game/Answer.h"
#include "tests/support/Level.h"
#include "tests/support/Pictures.h"
#include "ui/KXButton.h"
#include "windows/adventure/AdventureSelector.h"
#include "windows/adventure/TZAdventureDesc.h"
#include "windows/adventure/TZWindowAdventureFinish.h"
#include "windows/adventure/TZWindowAdventuresSelectorNew.h"
#include "windows/events/PopButterflyBegin.h"
#include "windows/events/PopButterflyChallenge.h"
#include "windows/events/PopButterflyReward.h"
#include "windows/events/PopButterflyWon.h"
#include "windows/events/PopChestChallengeReward.h"
#include "windows/events/PopDailyChallengeReward.h"
#include "windows/events/PopDailyChallengeSlot.h"
#include "windows/level/TZWindowLevelBegin.h"
#include "windows/level/TZWindowLevelEnd.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace test {
namespace {

using namespace testing;

constexpr int kPlay = 1;

Setup veteran(Setup base = {.boot = Boot::BlankScene}) {
    return returning({.lastLevel = 40, .coins = 1000, .crystals = 5}, std::move(base));
}

UserProfile& player() {
    return *UserProfile::getInstance();
}

// The button among the window's that carries the tag.
KXButton* buttonTagged(engine::Node* window, int tag) {
    for (KXButton* button : findAll<KXButton>(window)) {
        if (button->getTag() == tag) {
            return button;
        }
    }
    return nullptr;
}

// As after the windows that greet the first map of a run.
Driver& pastGreetings(Driver& game) {
    GState::getInstance()->setMapFirstStart(false);
    return game;
}

// Wins the level that the game is showing, as the field would have it.
void winComingLevel(Driver& game, std::int16_t gifts) {
    game.waitUntil([&] { return game.find<TZGame>() && GetGameApp()->getMessage() == GPMessage::None; });
    GetGameApp()->addLevelScore(9000);
    GetGameApp()->addLevelPresent(gifts);
    GetGameApp()->showMessage(GPMessage::Won);
}

// What one gift brought, as the profile sees it once the map has gone: coins, crystals and gifts.
using Haul = std::tuple<int, int, int>;

Haul haul() {
    return {player().getCoins(), player().getMoney(), player().getGifts()};
}

constexpr char kHaul[] = "haul";

// For the next phase, once the backend has answered what the game has told it: a change still on its way when
// the game stops would be sent again by the next run.
void rememberHaul(Driver& game) {
    game.wait(3);
    game.waitForBackend();
    remember(kHaul, fmt::format("{}", haul()));
}

// In the next phase, once its start has been answered by the backend.
void expectRememberedHaul(Driver& game) {
    game.waitForBackend();
    EXPECT_EQ(fmt::format("{}", haul()), recall(kHaul));
}

Haul operator-(const Haul& after, const Haul& before) {
    return {std::get<0>(after) - std::get<0>(before), std::get<1>(after) - std::get<1>(before),
            std::get<2>(after) - std::get<2>(before)};
}

TEST(Adventure, IsDownloadedPlayedToItsEndAndPaysItsPrizeAndGifts) {
    phase([] {
        Driver game{veteran()};
        pastGreetings(game);
        winElsewhere(game, kCoralShore, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        ASSERT_TRUE(AdventureManager::getInstance()->getAdventure(kCoralShore.name).empty());

        AdventureSelector::create()->open();
        game.wait(1);
        const auto tiles = game.findAll<TZAdventureDesc>();
        const auto coral = std::ranges::find(tiles, kCoralShore.mapId, &TZAdventureDesc::getMapId);
        ASSERT_NE(coral, tiles.end());
        game.tap(*coral);
        auto* map = game.waitFor<TZWindowAdventuresSelectorNew>();
        game.wait(2);
        ASSERT_FALSE(AdventureManager::getInstance()->getAdventure(kCoralShore.name).empty());
        // The scores won on the other device have come with the map.
        EXPECT_NE(buttonTagged(map, AdventureManager::kLevelCount), nullptr);

        game.tap(buttonTagged(map, AdventureManager::kLevelCount));
        answer<TZWindowLevelBegin>(game, kPlay);
        const int gifts = player().getGifts();
        winComingLevel(game, 2);
        game.waitFor<TZWindowLevelEnd>();
        const int coins = player().getCoins();
        answer<TZWindowLevelEnd>(game, 0);

        // Back on the adventure's map, which pays the prize once.
        game.waitFor<TZWindowAdventureFinish>();
        EXPECT_EQ(player().getCoins(), coins + kCoralShore.prize);
        EXPECT_EQ(player().getGifts(), gifts + 2);
        EXPECT_FALSE(player().isAdventureReward(kCoralShore.mapId));
        answer<TZWindowAdventureFinish>(game, 0);

        const Haul before = haul();
        map = game.waitFor<TZWindowAdventuresSelectorNew>();
        game.tap(buttonTagged(map, TZWindowAdventuresSelectorNew::kGiftButtonTag));
        game.wait(2);
        // Nothing is booked while the map is shown.
        EXPECT_EQ(haul(), before);
        game.tapText("Back");
        game.waitFor<AdventureSelector>();
        EXPECT_THAT(haul() - before, AnyOf(Eq(Haul{100, 0, -1}), Eq(Haul{250, 0, -1}), Eq(Haul{500, 0, -1}),
                                           Eq(Haul{0, 3, -1}), Eq(Haul{0, 0, 1})));
        EXPECT_TRUE(GState::getInstance()->getActiveAdventure().empty());
        rememberHaul(game);
    });
    phase([] {
        Driver game{{.boot = Boot::BlankScene}};
        expectRememberedHaul(game);
        // Opening the map again pays nothing more.
        const Haul before = haul();
        TZWindowAdventuresSelectorNew::create(AdventureManager::getInstance()->getAdventure(kCoralShore.name))
            ->open();
        game.wait(1);
        EXPECT_EQ(game.find<TZWindowAdventureFinish>(), nullptr);
        EXPECT_EQ(haul(), before);
    });
}

// The prize of the butterfly event, as the catalogue has it.
constexpr int kButterflyCoins = 10000;
constexpr int kButterflyCrystals = 15;

TEST(ButterflyEvent, StartsOnItsDayRunsFiveStagesAndPaysOnce) {
    phase([] {
        Driver game{veteran({.boot = Boot::BlankScene, .date = kButterflyDay})};
        pastGreetings(game);
        ButterflyChallenge& event = *ButterflyChallenge::getInstance();
        ASSERT_TRUE(event.isValid());
        ASSERT_FALSE(event.isRunning());

        PopButterflyChallenge::create()->open();
        game.tapText("Start");
        ButterflyMap* map = game.waitFor<ButterflyMap>();
        EXPECT_TRUE(event.isRunning());
        game.wait(1);
        game.tap(buttonTagged(map, 1));
        answer<PopButterflyBegin>(game, kPlay);
        for (int stage = 1; stage < ButterflyChallenge::kStageCount; ++stage) {
            winComingLevel(game, 0);
            answer<PopButterflyWon>(game, kPlay);
            EXPECT_EQ(event.getLevelId(), stage);
            answer<PopButterflyBegin>(game, kPlay);
        }
        winComingLevel(game, 0);

        game.waitFor<PopButterflyReward>();
        const Haul before = haul();
        const std::int64_t unlimited = player().getUnlimitedLivesTime();
        game.tapText("Claim");
        game.waitUntilGone<PopButterflyReward>();
        EXPECT_EQ(haul() - before, (Haul{kButterflyCoins, kButterflyCrystals, 0}));
        EXPECT_GT(player().getUnlimitedLivesTime(), unlimited);
        EXPECT_TRUE(event.hasState(ChallengeState::Finished));
        game.waitFor<MainMap>();
        rememberHaul(game);
    });
    phase([] {
        Driver game{{.boot = Boot::BlankScene}};
        expectRememberedHaul(game);
        EXPECT_FALSE(ButterflyChallenge::getInstance()->isRunning());
    });
}

TEST(ButterflyEvent, ExpiresUnfinishedAndItsAnnouncementEndsIt) {
    Driver game{veteran({.boot = Boot::BlankScene, .date = kButterflyDay})};
    pastGreetings(game);
    ButterflyChallenge& event = *ButterflyChallenge::getInstance();
    event.start();
    event.setLevelId(2);
    game.skipTime(std::chrono::seconds{event.getLeftTime() + 1});
    ASSERT_TRUE(event.isExpired());
    ASSERT_TRUE(event.isRunning());

    PopButterflyChallenge::create()->open();
    game.waitForText("Time is up. The butterflies have flown!");
    game.tapText("Continue");
    game.waitFor<ButterflyMap>();
    EXPECT_TRUE(event.hasState(ChallengeState::Finished));
}

// The event's two days from the Saturday's noon are over by the Monday's evening.
constexpr std::int64_t kMondayEvening = kButterflyDay + (2 * 24 + 8) * 60 * 60;
constexpr std::int64_t kTuesday = kButterflyDay + 3 * 24 * 60 * 60;

// The event's map as it stands once a stage is won and the time is up: only the stage won lit, and none
// glowing or answering a tap.
void expectNothingPlayableOn(Driver& game, ButterflyMap* map) {
    game.wait(1);
    EXPECT_THAT(picturesIn(map, "maps/butterfly/obelisk_on.png"), SizeIs(1));
    const std::vector<engine::Node*> unreached = picturesIn(map, "maps/butterfly/obelisk_off.png");
    ASSERT_THAT(unreached, SizeIs(4));
    EXPECT_THAT(picturesIn(map, "maps/butterfly/obelisk_glow.png"), IsEmpty());
    EXPECT_EQ(buttonTagged(map, 2), nullptr);
    const engine::Node* second = unreached.front();
    game.tap(second->convertToWorldSpace(second->getContentSize().at(0.5f, 0.5f)));
    game.wait(1);
    EXPECT_EQ(game.find<PopButterflyBegin>(), nullptr);
}

// Nothing of the event is played or paid once its time is up, whether that comes while a stage's window is
// up or before the game starts again; the progress stays as it stood.
TEST(ButterflyEvent, OnceItsTimeIsUpNoStageOpensOrPays) {
    phase([] {
        Driver game{veteran({.boot = Boot::BlankScene, .date = kButterflyDay})};
        pastGreetings(game);
        PopButterflyChallenge::create()->open();
        game.tapText("Start");
        ButterflyMap* map = game.waitFor<ButterflyMap>();
        game.wait(1);
        game.tap(buttonTagged(map, 1));
        answer<PopButterflyBegin>(game, kPlay);
        winComingLevel(game, 0);
        game.waitFor<PopButterflyWon>();
        game.wait(3);
        const Haul won = haul();

        game.setDate(kMondayEvening);
        answer<PopButterflyWon>(game, kPlay);
        map = game.waitFor<ButterflyMap>();
        EXPECT_EQ(game.find<PopButterflyBegin>(), nullptr);
        expectNothingPlayableOn(game, map);
        EXPECT_EQ(haul(), won);
        EXPECT_EQ(ButterflyChallenge::getInstance()->getLevelId(), 1);
        rememberHaul(game);
    });
    phase([] {
        Driver game{{.boot = Boot::BlankScene, .date = kTuesday}};
        pastGreetings(game);
        expectRememberedHaul(game);
        ButterflyChallenge& event = *ButterflyChallenge::getInstance();
        ASSERT_TRUE(event.isRunning());
        ASSERT_EQ(event.getLevelId(), 1);

        PopButterflyChallenge::create()->open();
        game.waitForText("Time is up. The butterflies have flown!");
        game.tapText("Continue");
        expectNothingPlayableOn(game, game.waitFor<ButterflyMap>());
        EXPECT_TRUE(event.hasState(ChallengeState::Finished));
        EXPECT_EQ(fmt::format("{}", haul()), recall(kHaul));
    });
}

TEST(ChestEvent, AReachedChestIsOpenedAndItsPrizeKept) {
    phase([] {
        Driver game{veteran()};
        pastGreetings(game);
        const ChestChallenge::Chest chest = ChestChallenge::getInstance()->getChests().at(0);
        Level {
            game, kMainMapId, static_cast<std::uint16_t>(chest.level - 1)
            } -> showMessage(GPMessage::Won);
        game.waitFor<PopChestChallengeReward>();
        // The chest is the player's before anything is pressed.
        EXPECT_FALSE(ChestChallenge::getInstance()->hasReward());

        game.wait(1);
        game.tapText("Open");
        game.wait(2);
        const Haul before = haul();
        const std::int64_t unlimited = player().getUnlimitedLivesTime();
        game.tapText("Claim");
        game.waitFor<TZWindowLevelBegin>();
        const ChestChallenge::Reward reward = ChestChallenge::getReward(chest.color);
        EXPECT_EQ(haul() - before, (Haul{reward.coins, reward.crystals, 0}));
        EXPECT_GE(player().getUnlimitedLivesTime(), unlimited + reward.unlimitedLivesSeconds - 5);
        rememberHaul(game);
    });
    phase([] {
        Driver game{{.boot = Boot::BlankScene}};
        expectRememberedHaul(game);
        EXPECT_FALSE(ChestChallenge::getInstance()->hasReward());
    });
}

// Scratches the card row by row, through each cell's upper and lower check points.
void scratchCard(Driver& game, PopDailyChallengeReward* card) {
    for (const float y : {90.0f, 30.0f, -62.0f, -122.0f}) {
        const auto world = [&](float x) {
            return card->getContentLayer()->convertToWorldSpace(kit::toPoints(engine::Vec2{x, y}));
        };
        game.drag(world(-200), world(200), 16);
    }
}

TEST(DailyEvent, IsWonFourTimesAndItsCardScratchedAndClaimed) {
    phase([] {
        Driver game{veteran()};
        pastGreetings(game);
        DailyChallenge& daily = *DailyChallenge::getInstance();
        Level {
            game, kMainMapId, daily.newLevelId()
            } -> showMessage(GPMessage::Won);
        for (std::size_t won = 1; won < DailyChallenge::kLevelsPerDay; ++won) {
            game.waitFor<PopDailyChallengeSlot>();
            EXPECT_EQ(daily.getLevelsPassedCount(), won);
            // The reels come to rest before the level can be played.
            game.wait(5);
            game.tapText("Play");
            winComingLevel(game, 0);
        }

        auto* card = game.waitFor<PopDailyChallengeReward>();
        game.wait(1);
        const PopDailyChallengeReward::Winnings winnings = card->getWinnings();
        const Haul before = haul();
        const std::int64_t unlimited = player().getUnlimitedLivesTime();
        game.tapText("Claim");
        EXPECT_NE(game.find<PopDailyChallengeReward>(), nullptr) << "claimed before it was scratched";
        scratchCard(game, card);
        game.wait(1);
        game.tapText("Claim");
        game.waitUntilGone<PopDailyChallengeReward>();
        using Prize = PopDailyChallengeReward::Prize;
        const Haul expected{winnings.kind == Prize::Coins ? winnings.coins : 0,
                            winnings.kind == Prize::Crystals ? 5 : 0, 0};
        EXPECT_EQ(haul() - before, expected);
        EXPECT_EQ(player().getUnlimitedLivesTime() > unlimited, winnings.kind == Prize::UnlimitedLives);
        EXPECT_TRUE(daily.isComplete());
        game.waitFor<MainMap>();
        rememberHaul(game);
    });
    phase([] {
        Driver game{{.boot = Boot::BlankScene}};
        expectRememberedHaul(game);
        EXPECT_TRUE(DailyChallenge::getInstance()->isComplete());
    });
}

} // namespace
} // namespace test
