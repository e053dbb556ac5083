#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <cstdint>

// The start screen.
// TODO(pending): everything; its scene is empty.
class SplashScreen : public engine::Layer {
public:
    enum class InitMode : std::int16_t { Normal = 0, SignIn = 1 };

    static engine::Scene* create(InitMode /*mode*/) {
        auto* scene = engine::Scene::create();
        scene->addChild(engine::make<SplashScreen>());
        return scene;
    }
};
