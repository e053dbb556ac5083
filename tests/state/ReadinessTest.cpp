#include "backend/BackendDelegate.h"
#include "desktop/shell/PushTagService.h"
#include "dialogs/PopMessageBox.h"
#include "engine/platform/Files.h"
#include "state/GState.h"
#include "state/content/PackageManager.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"
#include "tests/state/Fixtures.h"
#include "utils/Localization.h"

namespace test {
namespace {

bool isReady() {
    return GState::getInstance()->isPlayReady();
}

TEST(Readiness, ANewPlayerBecomesReadyOnceWithTheStartingPurse) {
    const Counter announcements{GState::nsReady};
    Driver game{{.boot = Boot::BlankScene}};
    vyr::BackendDelegate::nsVyrReady.emit();

    EXPECT_EQ(announcements.count, 1);
    const UserProfile* player = UserProfile::getInstance();
    EXPECT_EQ(player->getCoins(), 5000);
    EXPECT_EQ(player->getMoney(), 5);
    EXPECT_EQ(player->getLives(), 5);
    EXPECT_TRUE(player->isIntro());
    EXPECT_THAT(game.backend().books().players(), ElementsAre(currentAccount()));
    EXPECT_THAT(game.shell().service<desktop::PushTagService>().tags(),
                UnorderedElementsAre(Pair("user_id_fb", ""), Pair("user_id_apple", ""),
                                     Pair("user_id_corvex", currentAccount())));
}

TEST(Readiness, AKnownPlayerBecomesReadyWithTheServerDown) {
    phase([] { Driver game{returning({.lastLevel = 13, .coins = 777})}; });
    phase([] {
        Driver game{{.boot = Boot::BlankScene, .beforeLaunch = [](Driver& game) { game.setOnline(false); }}};
        EXPECT_EQ(UserProfile::getInstance()->getCoins(), 777);
        EXPECT_EQ(UserProfile::getInstance()->getLastLevel(), 13);
        EXPECT_TRUE(BusterManager::getInstance()->isAvailable(BusterType::Bomb));
        EXPECT_FALSE(BusterManager::getInstance()->isAvailable(BusterType::Precision));
    });
}

TEST(Readiness, ANewPlayerWithoutAServerRetriesUntilItIsUp) {
    Driver game{{.beforeLaunch = [](Driver& game) { game.setOnline(false); }}};
    game.showScene();
    const auto retry = [&] {
        game.waitFor<PopMessageBox>();
        game.wait(1);
        game.tapText(
            Localization::getInstance()->getMobileWindowDictionary("splash_screen")["error_internet"]);
        game.waitUntilGone<PopMessageBox>();
    };
    retry();
    game.waitFor<PopMessageBox>();
    EXPECT_FALSE(isReady());

    game.setOnline(true);
    retry();
    game.waitUntil(isReady);
    EXPECT_EQ(UserProfile::getInstance()->getCoins(), 5000);
}

TEST(Readiness, WaitsForThePackagesWhoseFilesThenOverlayTheAssets) {
    FileServer files;
    const vyr::Package art = files.offer("art", "generic", {});
    const vyr::Package promo = files.offer("promo", "promo", {{"promo.txt", "no overlay"}});
    files.serve("/art", "not yet an archive");
    listPackages({art, promo});
    Driver game{{.size = {960, 640}}};
    game.showScene();
    PackageManager* packages = PackageManager::getInstance();
    game.waitUntil([&] { return packages->getState() == PackageManager::State::Failed; });
    EXPECT_FALSE(isReady());

    files.offer("art", "generic",
                {{"avatar_default.png", "big"}, {"note.txt", "big"}, {"NonRetina/note.txt", "small"}});
    packages->retryDownload();
    game.waitUntil(isReady);
    EXPECT_EQ(engine::Files::read("avatar_default.png"), "big");
    EXPECT_EQ(engine::Files::read("note.txt"), "small");
    EXPECT_FALSE(engine::Files::exists("promo.txt"));
}

} // namespace
} // namespace test
