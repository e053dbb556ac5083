#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Driver.h"
#include "utils/Preloader.h"
#include "utils/ScreenLocker.h"
#include "utils/TouchManager.h"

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
