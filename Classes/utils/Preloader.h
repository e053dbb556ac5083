#pragma once

#include "engine/scene/Scene.h"

#include <cstdint>
#include <functional>

// The loading scene that stands between any two screens, so that the old screen's pictures are freed before
// the new one is built. Each loader makes one change: Preloader::create()->loadMap(0, level).
class Preloader : public engine::Scene {
public:
    using SceneFactory = std::function<engine::Scene*()>;

    static Preloader* create();
    bool init();

    // With `signIn`, the start screen opens the sign-in choice by itself.
    void loadSplash(bool signIn);
    void loadIntro();
    void loadMap(std::uint16_t mapId, std::uint16_t levelId);
    void loadGame(std::uint16_t mapId, std::uint16_t levelId);
    void loadScene(SceneFactory sceneFactory);

    void onEnterTransitionDidFinish() override;

private:
    void showTarget();
    // While the loading scene still shows, the next scene's pictures go to GL a frame's share at a time.
    void uploadAhead(float dt);

    SceneFactory factory;
};
