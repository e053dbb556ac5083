#include "desktop/shell/AppStoreService.h"
#include "dialogs/KXDialog.h"
#include "game/TZGame.h"
#include "map/MainMap.h"
#include "map/MapIntro.h"
#include "map/MapObelisk.h"
#include "map/TZWindowOpenNewLocation.h"
#include "splash/SplashScreen.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "tests/support/Autoplay.h"
#include "tests/support/Pictures.h"
#include "tests/support/Player.h"
#include "ui/KXButton.h"
#include "windows/account/PopAskAge.h"
#include "windows/account/PopConsent.h"
#include "windows/level/TZWindowLevelBegin.h"
#include "windows/level/TZWindowLevelEnd.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Field;
using testing::Gt;

constexpr char kPlay[] = "Dialogs/BeginEndLevel/buttonPlay_on.png";
constexpr char kNext[] = "Dialogs/BeginEndLevel/buttonNextLevel_on.png";
// The levels of the first location; winning the last of them leads into the second.
constexpr int kLevelsToPlay = 10;

UserProfile& profile() {
    return *UserProfile::getInstance();
}

MapObelisk* obeliskOf(Driver& game, int level) {
    const auto obelisks = game.findAll<MapObelisk>();
    const auto found = std::ranges::find(obelisks, level, &MapObelisk::getLevel);
    return found == obelisks.end() ? nullptr : *found;
}

// A new player in a country that asks for the age when the store does not tell it.
Setup newcomer() {
    return {.beforeLaunch = [](Driver& game) {
        game.backend().books().overrideSettings({{"country_code", "KR"}});
        game.shell().service<desktop::AppStoreService>().answerAgeWith(
            {{.status = AgeRangeStatus::NotShared}});
    }};
}

// Answers the age question as an adult and accepts the terms, as a new player does on the start screen.
void passTheAgeGate(Driver& game) {
    game.waitFor<PopAskAge>(60);
    game.wait(1);
    game.tapText("18 - 34");
    game.wait(0.6);
    game.tapText("Continue");
    game.waitFor<PopConsent>();
    game.wait(1);
    game.tapText("Accept");
    auto* screen = game.waitFor<SplashScreen>();
    game.waitUntil([&] { return screen->getSplashMode() != SPLASH_MODE::Busy; }, 60);
    // Whatever the start asked, a window that its answer brings is shown by now.
    game.waitForBackend();
    game.wait(1);
    ASSERT_EQ(KXDialog::getTopDialog(), nullptr);
    EXPECT_EQ(profile().getAgeRange(), "18 - 34");
}

// Whatever is on top: its close button, or else its one button, such as a reward's "Open". Says which it was.
std::string closeTopWindow(Driver& game) {
    const KXDialog& top = *KXDialog::getTopDialog();
    const std::string name = nameOf(typeid(top));
    if (const engine::Node* closeButton = game.findTag(KXDialog::kCloseButtonTag)) {
        game.tap(closeButton);
    } else if (const auto buttons = findAll<KXButton>(KXDialog::getTopDialog()); buttons.size() == 1) {
        game.tap(buttons.front());
    } else {
        game.pressBack();
    }
    game.wait(1.5);
    return name;
}

// A window that the game showed on the way, and what closing it paid in coins.
struct Closed {
    std::string window;
    int coins = 0;

    friend void PrintTo(const Closed& closed, std::ostream* out) {
        *out << closed.window << " +" << closed.coins;
    }
};

// From a won level, or from the start screen, on to the begin window of the next level: by Next on the end
// window, or by its obelisk on the map, closing whatever the game shows on the way. Says what that was.
std::vector<Closed> goOnTo(Driver& game, int level) {
    std::vector<Closed> closed;
    constexpr int kMostSteps = 60;
    game.wait(4);
    for (int step = 0; !game.find<TZWindowLevelBegin>(); ++step) {
        if (step == kMostSteps) {
            ADD_FAILURE() << "on the way to level " << level << ":\n" << describe(game.scene());
            break;
        }
        if (game.find<TZWindowLevelEnd>()) {
            tapPicture(game, kNext);
            game.wait(1.5);
        } else if (KXDialog::getTopDialog()) {
            const int coins = profile().getCoins();
            const std::string name = closeTopWindow(game);
            closed.push_back({name, profile().getCoins() - coins});
        } else if (MapObelisk* obelisk = obeliskOf(game, level)) {
            game.tap(obelisk);
            game.wait(1.5);
        } else {
            // Nothing to press: the game may be waiting for the backend.
            game.waitForBackend();
            game.wait(1);
        }
    }
    return closed;
}

void playFromTheBeginWindow(Driver& game, int level) {
    game.wait(1);
    tapPicture(game, kPlay);
    game.waitUntil([&] {
        const TZGame* playing = game.find<TZGame>();
        return playing && playing->getLevelId() == level && playing->getMessage() == GPMessage::None;
    });
    winLevel(game);
    ASSERT_EQ(GetGameApp()->getMessage(), GPMessage::Won) << "on level " << level;
}

TEST(Road, FromTheStartScreenIntoTheSecondLocationAndBackAfterARestart) {
    phase([] {
        Driver game{newcomer()};
        passTheAgeGate(game);
        game.tap(game.find<SplashScreen>()->getPlayButton());

        game.waitFor<MapIntro>(60);
        game.waitFor<TZGame>(60);
        ASSERT_EQ(GState::getInstance()->getCurrentLevel(), 0);
        winLevel(game);

        for (int level = 1; level <= kLevelsToPlay; ++level) {
            goOnTo(game, level);
            playFromTheBeginWindow(game, level);
        }
        // The second location opens by itself, and its window pays a reward.
        EXPECT_THAT(
            goOnTo(game, kLevelsToPlay + 1),
            Contains(AllOf(Field(&Closed::window, "TZWindowOpenNewLocation"), Field(&Closed::coins, Gt(0)))));

        EXPECT_EQ(profile().getLastLevel(), kLevelsToPlay);
        // A change still on its way when the game stops would be sent again by the next run.
        game.waitForBackend();
        remember("coins", std::to_string(profile().getCoins()));
        remember("lives", std::to_string(profile().getLives()));
        remember("unlocks", std::to_string(profile().getUnlocks()));
    });
    phase([] {
        Driver game;
        auto* screen = game.waitFor<SplashScreen>();
        game.waitUntil([&] { return screen->getSplashMode() != SPLASH_MODE::Busy; }, 60);
        game.waitForBackend();
        game.wait(1);
        EXPECT_EQ(KXDialog::getTopDialog(), nullptr);
        EXPECT_EQ(profile().getLastLevel(), kLevelsToPlay);
        EXPECT_EQ(std::to_string(profile().getCoins()), recall("coins"));
        EXPECT_EQ(std::to_string(profile().getLives()), recall("lives"));
        EXPECT_EQ(std::to_string(profile().getUnlocks()), recall("unlocks"));

        game.tap(screen->getPlayButton());
        goOnTo(game, kLevelsToPlay + 1);
    });
}

} // namespace
} // namespace test
