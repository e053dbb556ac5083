#include "map/MainMap.h"

// TODO(pending): everything; the scene is empty.
engine::Scene* MainMap::scene(std::uint16_t, std::uint16_t) {
    return engine::Scene::create();
}
