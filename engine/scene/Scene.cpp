/*
 * Sets up a node that fills the window and scales and turns about its centre.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return make<Scene>();
}

Scene::Scene() {
    Node::setContentSize(winSize());
    Node::setAnchorPoint(anchor::kCenter);
    setIgnoreAnchorPointForPosition(true);
}

} // namespace engine
