/*
 * Stages the windows, maps and levels of the adventure, butterfly, chest and daily events. Each
 * entry at the end pairs a name with a function that puts the game into a state and a Setup for
 * the player and date it starts from. State is written to the singletons first and the window is
 * created afterwards, so that it opens on that state. Functions that return a lambda bind their
 * parameters early and do their work when the screen is run. The waits choose the moment at which
 * an animation is left.
 */
#include "tests/support/Events.h"

#include "dialogs/Kit.h"
#include "engine/core/Random.h"
#include "engine/render/ColorLayer.h"
#include "map/ButterflyMap.h"
#include "state/GState.h"
#include "state/events/ButterflyChallenge.h"
#include "state/events/ChestChallenge.h"
#include "state/events/DailyChallenge.h"
#include "state/player/UserProfile.h"
#include "tools/gallery/Gallery.h"
#include "utils/Preloader.h"
#include "windows/adventure/AdventureSelector.h"
#include "windows/adventure/TZWindowAdventuresSelectorNew.h"
#include "windows/events/PopButterflyBegin.h"
#include "windows/events/PopButterflyChallenge.h"
#include "windows/events/PopButterflyLose.h"
#include "windows/events/PopButterflyReward.h"
#include "windows/events/PopButterflyWon.h"
#include "windows/events/PopChestChallengeBegin.h"
#include "windows/events/PopChestChallengeReward.h"
#include "windows/events/PopDailyChallengeReward.h"
#include "windows/events/PopDailyChallengeSlot.h"

namespace {

using namespace test;
using AdventureMap = TZWindowAdventuresSelectorNew;

// These setups stand above the screens table because objects in one file are initialised in order
// of definition, and the table reads them while it is being built.
const Setup kVeteran = returning({.lastLevel = 40});
const Setup kSignedIn = returning({.lastLevel = 40, .signedIn = true});
const Setup kOnButterflyDay = returning({.lastLevel = 40}, {.boot = Boot::BlankScene, .date = kButterflyDay});

template <typename Window>
void show(Driver& game, auto... arguments) {
    game.show(engine::ColorLayer::create(engine::Color{96, 160, 214}));
    // Seeded just before the window is created, so that whatever it draws from this engine comes
    // out the same on each run.
    engine::randomEngine().seed(1);
    Window::create(arguments...)->open();
    game.wait(1.5);
}

// Fixes the arguments to none, which gives the table a plain function taking a Driver.
template <typename Window>
void shown(Driver& game) {
    show<Window>(game);
}

// Wins levels 1 to levelsWon, then goes through the selector into the adventure's map. With
// levelsWon at 0 the loop does not run and the map opens without wins from here.
void enterAdventure(Driver& game, const KnownAdventure& adventure, int levelsWon) {
    for (int level = 1; level <= levelsWon; ++level) {
        // The results vary in a cycle of four: levels 1 to 8 get 3, 2, 3, 1, 3, 2, 3, 1.
        winElsewhere(game, adventure, {level}, level % 4 == 0 ? 1 : 2 + level % 2);
    }
    UserProfile::getInstance()->setGifts(7);
    show<AdventureSelector>(game);
    game.find<AdventureSelector>()->openAdventure(adventure.name);
    game.waitFor<AdventureMap>();
    game.wait(2);
}

auto adventureMap(const KnownAdventure& adventure) {
    // The adventure is captured by value, so the lambda does not depend on the caller's object.
    return [adventure](Driver& game) { enterAdventure(game, adventure, 8); };
}

auto adventureLevel(const KnownAdventure& adventure) {
    return [adventure](Driver& game) {
        enterAdventure(game, adventure, 0);
        // The active adventure is set before the load, since loadGame receives just a map id and a
        // level.
        GState::getInstance()->setActiveAdventure(
            AdventureManager::getInstance()->getAdventure(adventure.name));
        Preloader::create()->loadGame(adventure.mapId, 1);
        game.wait(6);
    };
}

// Returns to the selector from the adventure's map through the back button, which is found by its
// localised text, so the selector is seen after a visit rather than freshly opened.
auto selectorAfter(const KnownAdventure& adventure, int levelsWon) {
    return [=](Driver& game) {
        enterAdventure(game, adventure, levelsWon);
        game.tapText(kit::windowTexts("shop")["button_back"]);
        game.wait(1);
    };
}

// The delay selects the phase of the opening: 0.4 seconds is listed as opening and 1.7 as opened.
auto giftAfter(double seconds) {
    return [seconds](Driver& game) {
        enterAdventure(game, kCoralShore, 3);
        // The tap point is the map node's origin in world space, scaled to 15 percent on both
        // axes. An origin at (640, 360) would give (96, 54).
        game.tap(game.find<AdventureMap>()->convertToWorldSpace({0, 0}) * 0.15f);
        game.wait(seconds);
    };
}

void showAdventureFinish(Driver& game) {
    // Set before the adventure is entered, so that the map already finds the reward flag when it
    // opens.
    UserProfile::getInstance()->setAdventureReward(kCoralShore.mapId, true);
    enterAdventure(game, kCoralShore, AdventureManager::kLevelCount);
}

// Level id 2 stands for two stages won, which is why the callers ask for stage 3. Needs a running
// event, so start comes first.
void reachThirdStage() {
    ButterflyChallenge::getInstance()->start();
    ButterflyChallenge::getInstance()->setLevelId(2);
    GState::getInstance()->getPlayData()->coins = 700;
}

template <typename Window>
void showThirdStage(Driver& game) {
    reachThirdStage();
    show<Window>(game, ButterflyChallenge::getInstance()->getMapId(), 3);
}

void showButterflyMap(Driver& game) {
    reachThirdStage();
    show<ButterflyMap>(game);
}

void showButterflyLevel(Driver& game) {
    showButterflyMap(game);
    // Loads from the open butterfly map, as a player would, and takes the map id from the event
    // that reachThirdStage has started.
    Preloader::create()->loadGame(ButterflyChallenge::getInstance()->getMapId(), 3);
    game.wait(6);
}

// Two stages won, and the time up.
void showExpiredButterflyMap(Driver& game) {
    reachThirdStage();
    // The event has to start before the clock moves. Started after the skip, it would count from
    // the later time and still be running.
    game.skipTime(std::chrono::days{3});
    show<ButterflyMap>(game);
}

void showExpiredButterflies(Driver& game) {
    reachThirdStage();
    game.skipTime(std::chrono::days{3});
    show<PopButterflyChallenge>(game);
}

// The chest at that place in the event's run, ready to open.
auto chestAt(std::size_t place) {
    return [place](Driver& game) {
        ChestChallenge* event = ChestChallenge::getInstance();
        // Places count from zero, so place 1 is the second chest. The lookup goes through at,
        // which throws for a place beyond the run.
        event->unlockLevel(event->getChests().at(place).level);
        show<PopChestChallengeReward>(game);
    };
}

// That chest, opened to show its prizes.
auto openedChestAt(std::size_t place) {
    return [place](Driver& game) {
        // chestAt returns a function, which is called here at once to bring up the closed chest
        // before the button is tapped.
        chestAt(place)(game);
        game.tapText(kit::popupTexts("pop_begin_challenge")["button_open"]);
        game.wait(1.5);
    };
}

void showSlotMachine(Driver& game) {
    DailyChallenge* event = DailyChallenge::getInstance();
    // A new level id is requested for each win, so the second win is not a repeat of the first id.
    event->winLevel(event->newLevelId());
    event->winLevel(event->newLevelId());
    show<PopDailyChallengeSlot>(game);
    game.wait(4);
}

// Each stroke runs across the card, at that height in its design pixels.
auto scratched(std::vector<float> strokes) {
    return [strokes = std::move(strokes)](Driver& game) {
        show<PopDailyChallengeReward>(game);
        const engine::Node* card = game.find<PopDailyChallengeReward>();
        for (const float y : strokes) {
            // Both ends are given relative to the card and converted to world space, so the
            // strokes follow the card wherever the window places it. The list {60} makes one
            // stroke, and the won card takes four.
            game.drag(card->convertToWorldSpace(kit::point(-190, y)),
                      card->convertToWorldSpace(kit::point(190, y)));
        }
        game.wait(1);
    };
}

const gallery::Screens screens{
    {"adventure-selector", selectorAfter(kFrostPeaks, 6), kVeteran},
    {"adventure-selector-passed", selectorAfter(kCoralShore, AdventureManager::kLevelCount), kVeteran},
    {"adventure-map-coral", adventureMap(kCoralShore), kVeteran},
    {"adventure-map-frost", adventureMap(kFrostPeaks), kSignedIn},
    {"adventure-level-coral", adventureLevel(kCoralShore), kVeteran},
    {"adventure-level-frost", adventureLevel(kFrostPeaks), kVeteran},
    {"adventure-gift-opening", giftAfter(0.4), kVeteran},
    {"adventure-gift-opened", giftAfter(1.7), kVeteran},
    {"adventure-finish", showAdventureFinish, kVeteran},
    {"butterfly-announcement", shown<PopButterflyChallenge>, kOnButterflyDay},
    {"butterfly-expired", showExpiredButterflies, kOnButterflyDay},
    {"butterfly-map", showButterflyMap, kOnButterflyDay},
    {"butterfly-map-expired", showExpiredButterflyMap, kOnButterflyDay},
    {"butterfly-level", showButterflyLevel, kOnButterflyDay},
    {"butterfly-stage-begin", showThirdStage<PopButterflyBegin>, kOnButterflyDay},
    {"butterfly-stage-won", showThirdStage<PopButterflyWon>, kOnButterflyDay},
    {"butterfly-stage-lost", showThirdStage<PopButterflyLose>, kOnButterflyDay},
    {"butterfly-prize", shown<PopButterflyReward>, kOnButterflyDay},
    {"chest-announcement", shown<PopChestChallengeBegin>, kVeteran},
    {"chest-closed", chestAt(1), kVeteran},
    {"chest-open", openedChestAt(1), kVeteran},
    {"chest-open-first", openedChestAt(0), kVeteran},
    {"daily-slot-machine", showSlotMachine, kVeteran},
    {"daily-scratch-card", scratched({60}), kVeteran},
    {"daily-scratch-card-won", scratched({85, 35, -67, -117}), kVeteran},
};

} // namespace
