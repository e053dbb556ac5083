#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <cstdint>

// The screen on which a level is played.
// TODO(pending): everything; its scene is empty.
class TZGame : public engine::Layer {
public:
    static engine::Scene* scene(std::uint16_t /*mapId*/, std::uint16_t /*levelId*/) {
        return engine::Scene::create();
    }
};
