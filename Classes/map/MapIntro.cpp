#include "map/MapIntro.h"

// TODO(pending): everything; the scene is empty.
engine::Scene* MapIntro::scene() {
    return engine::Scene::create();
}
