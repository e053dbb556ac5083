#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// Fades from the running scene through black to another one. Hand it to Director::replaceScene.
//
// While it lasts it is the running scene, both scenes are on stage, and touches and keys are off.
class FadeTransition : public Scene {
public:
    static FadeTransition* create(float duration, Scene* incoming);

    FadeTransition(float duration, Scene* incoming);

    Scene* getIncoming() const { return incoming; }
    // For the director: the scene to fade out, which is already on stage. Null when there is none.
    void setOutgoing(Scene* scene) { outgoing = scene; }

    void onEnter() override;
    // Takes the outgoing scene off the stage for good, and leaves the incoming one on it.
    void onExit() override;
    void draw() override;

private:
    void finish();

    float duration;
    float progress = 0;
    Ref<Scene> incoming;
    Ref<Scene> outgoing;
};

// The running scene, or during a fade the one that it leads to. What is put on the fade itself ends with it.
Scene* lastingScene();

} // namespace engine
