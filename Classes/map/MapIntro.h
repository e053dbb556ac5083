#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The glide over the map that a new player sees once.
// TODO(pending): everything; its scene is empty.
class MapIntro : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::create(); }
};
