#include "utils/Preloader.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "game/TZGame.h"
#include "map/MainMap.h"
#include "map/MapIntro.h"
#include "splash/SplashScreen.h"
#include "utils/LoadingBall.h"
#include "utils/Logger.h"

#include <chrono>

namespace {

constexpr float kFadeSeconds = 0.5f;
// Long enough for the director to let go of the fade, and with it of the old scene.
constexpr float kSettleSeconds = 0.1f;
// Of each frame while the fade to the next scene runs, the time given to bringing its pictures to GL: short
// enough for the loading ball to turn smoothly, so that the first frame of that scene does not take it all.
constexpr std::chrono::milliseconds kUploadTimePerFrame{12};

void fadeTo(engine::Scene* scene) {
    engine::Director::getInstance().replaceScene(engine::FadeTransition::create(kFadeSeconds, scene));
}

} // namespace

Preloader* Preloader::create() {
    return engine::create<Preloader>();
}

bool Preloader::init() {
    const engine::Size window = engine::winSize();
    if (auto* ball = createLoadingBall("Loading/", window.height / 7)) {
        ball->setPosition(window.at(0.5f, 0.35f));
        addChild(ball);
    }
    if (auto* title = engine::Sprite::create("Loading/loading_title.png")) {
        title->setPosition(window.at(0.5f, 0.55f));
        title->setScale(window.height / 4 / title->getContentSize().height);
        addChild(title);
    }
    return true;
}

void Preloader::loadSplash(bool signIn) {
    const auto mode = signIn ? SplashScreen::InitMode::SignIn : SplashScreen::InitMode::Normal;
    loadScene([mode] { return SplashScreen::create(mode); });
}

void Preloader::loadIntro() {
    loadScene([] { return MapIntro::scene(); });
}

void Preloader::loadMap(std::uint16_t mapId, std::uint16_t levelId) {
    loadScene([=] { return MainMap::scene(mapId, levelId); });
}

void Preloader::loadGame(std::uint16_t mapId, std::uint16_t levelId) {
    loadScene([=] {
        // A level that cannot be built, say from a broken download, must not strand the player here.
        engine::Scene* level = TZGame::scene(mapId, levelId);
        return level ? level : MainMap::scene(0, 0);
    });
}

void Preloader::loadScene(SceneFactory sceneFactory) {
    factory = std::move(sceneFactory);
    fadeTo(this);
}

void Preloader::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    runAfter(kSettleSeconds, {this, &Preloader::showTarget});
}

void Preloader::showTarget() {
    // Frames hold their textures, so they go first.
    engine::SpriteFrameCache::getInstance().removeUnused();
    engine::TextureCache::getInstance().removeUnused();

    if (engine::Scene* target = factory()) {
        fadeTo(target);
        schedule(&Preloader::uploadAhead);
    } else {
        Logger::error("Preloader:showTarget", "The next scene could not be built");
    }
}

void Preloader::uploadAhead(float /*dt*/) {
    const auto deadline = std::chrono::steady_clock::now() + kUploadTimePerFrame;
    if (engine::TextureCache::getInstance().uploadAhead(deadline)) {
        unschedule(&Preloader::uploadAhead);
    }
}
