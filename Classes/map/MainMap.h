#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <cstdint>

// The world map.
// TODO(pending): everything; its scene is empty.
class MainMap : public engine::Layer {
public:
    static engine::Scene* scene(std::uint16_t /*mapId*/, std::uint16_t /*levelId*/) {
        return engine::Scene::create();
    }
};
