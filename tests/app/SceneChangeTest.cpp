#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/TZGame.h"
#include "map/MainMap.h"
#include "state/MapIds.h"
#include "tests/support/Driver.h"
#include "tests/support/Level.h"
#include "utils/Preloader.h"
#include "utils/ScreenLocker.h"
#include "utils/TouchManager.h"

#include <malloc.h>

#include <chrono>
#include <fstream>

using namespace test;

namespace {

// Counts the taps that reach it, at the priority that a dialog's button would have.
struct TapCounter : engine::Layer {
    TapCounter() {
        listenForTouches(TouchManager::getInstance()->getCurrentTouchPriority(), /*swallows=*/true);
    }
    bool onTouchBegan(const engine::Touch&) override { return ++taps; }

    int taps = 0;
};

// Of memory in use: what the allocator holds free, and which timing decides, is handed back first.
double residentMegabytes() {
    malloc_trim(0);
    std::ifstream status{"/proc/self/status"};
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace

TEST(PreloaderTest, TheOldSceneAndItsPicturesAreGoneBeforeTheNextIsBuilt) {
    constexpr char kPicture[] = "Dialogs/backmask.png";
    Driver game{{.boot = Boot::Engine}};
    game.show(engine::Sprite::create(kPicture));
    const engine::WeakRef<engine::Scene> old = game.scene();

    engine::WeakRef<engine::Scene> next;
    const engine::WeakRef<Preloader> loader = Preloader::create();
    loader->loadScene([&] {
        EXPECT_FALSE(old);
        EXPECT_FALSE(engine::TextureCache::getInstance().find(kPicture));
        return next = engine::Scene::create();
    });

    game.waitUntil([&] { return game.scene() == next && !loader; });
}

// So that the first frame of the next scene does not send them all at once. Nothing is drawn here, so only
// the loading scene can have sent them.
TEST(PreloaderTest, SendsTheNextScenesPicturesToGlWhileItStillShows) {
    Driver game{{.boot = Boot::Engine}};
    engine::WeakRef<engine::Scene> next;
    std::vector<engine::Ref<engine::Texture>> pictures;
    Preloader::create()->loadScene([&] {
        next = engine::Scene::create();
        // One decoded aside, one at once.
        for (const char* file : {"game/field.png", "Dialogs/backmask.png"}) {
            engine::Sprite* sprite = engine::Sprite::create(file);
            next->addChild(sprite);
            pictures.emplace_back(sprite->getTexture());
            EXPECT_TRUE(pictures.back()->awaitsFirstUpload()) << file;
            // A loaded machine may decode slower than the fade runs; what counts here is where the upload
            // goes.
            pictures.back()->waitForPixels(std::chrono::steady_clock::now() + std::chrono::seconds{30});
        }
        return next.get();
    });

    game.waitUntil([&] {
        return !pictures.empty() && std::ranges::none_of(pictures, &engine::Texture::awaitsFirstUpload);
    });
    EXPECT_NE(game.scene(), next.get()) << "the fade to it has not ended";
}

// Each level or map frees what the one before it held, in the game, in GL and in the allocator.
TEST(PreloaderTest, RoundsOfMapAndLevelLeaveTheProcessNoBigger) {
    constexpr std::uint16_t kLevel = 20;
    constexpr int kRoundsToSettle = 2;
    constexpr int kRounds = 6;
    // Up to a screen's worth of big pictures may be decoded and not yet drawn when a reading is taken, which
    // the load on the machine decides; pictures held by GL for every old screen add about 90 MB a round.
    constexpr double kAllowedMegabytes = 100;
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address checker keeps freed memory aside, so the process grows by design";
#endif
    Driver game{seasoned({.lastLevel = kLevel})};
    // A few frames drawn on each screen: so few that GL would hold each old screen's pictures until it is
    // shown.
    const auto playRound = [&] {
        Preloader::create()->loadGame(kMainMapId, kLevel);
        game.waitFor<TZGame>();
        game.settlePicture();
        Preloader::create()->loadMap(kMainMapId, kLevel);
        game.waitFor<MainMap>();
        game.settlePicture();
    };

    for (int round = 0; round < kRoundsToSettle; ++round) {
        playRound();
    }
    const double settled = residentMegabytes();
    for (int round = kRoundsToSettle; round < kRounds; ++round) {
        playRound();
    }
    EXPECT_LT(residentMegabytes() - settled, kAllowedMegabytes);
}

TEST(ScreenLockerTest, BlocksTouchesUntilTheLastLockerCloses) {
    Driver game{{.boot = Boot::Engine}};
    const auto* below = game.show(engine::make<TapCounter>());
    const engine::Ref<ScreenLocker> lockers[] = {ScreenLocker::create(), ScreenLocker::create()};
    for (const auto& locker : lockers) {
        locker->show();
    }

    for (const auto& locker : lockers) {
        EXPECT_TRUE(ScreenLocker::isActive());
        game.tap(engine::Vec2{10, 10});
        locker->close();
    }
    EXPECT_FALSE(ScreenLocker::isActive());
    game.tap(engine::Vec2{10, 10});
    EXPECT_EQ(below->taps, 1);
}

TEST(ScreenLockerTest, CanBeClosedAfterItsSceneHasGone) {
    Driver game{{.boot = Boot::Engine}};
    const engine::Ref<ScreenLocker> locker = ScreenLocker::create();
    locker->show();
    game.showScene();
    game.step();

    EXPECT_EQ(locker->getParent(), nullptr);
    locker->close();
    EXPECT_FALSE(ScreenLocker::isActive());
}
