/*
 * Runs a change of scene as a scene of its own. onEnter turns input off, puts the incoming scene
 * on stage and starts the tween of progress that draw() reads; when the tween ends, finish() hands
 * the incoming scene to the director. onExit then retires the outgoing scene and turns input back
 * on.
 */
#include "engine/scene/FadeTransition.h"

#include "engine/actions/Actions.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <cmath>

namespace engine {
namespace {

void setInputEnabled(bool enabled) {
    TouchDispatcher::getInstance().setEnabled(enabled);
    KeypadDispatcher::getInstance().setEnabled(enabled);
}

} // namespace

FadeTransition* FadeTransition::create(float duration, Scene* incoming) {
    return incoming ? make<FadeTransition>(duration, incoming) : nullptr;
}

FadeTransition::FadeTransition(float duration, Scene* incoming) : duration(duration), incoming(incoming) {}

void FadeTransition::onEnter() {
    Scene::onEnter();
    setInputEnabled(false);
    incoming->onEnter();
    runAction(act::sequence(act::tween(duration, [this](float t) { progress = t; }),
                            act::call(this, &FadeTransition::finish)));
}

void FadeTransition::finish() {
    Director& director = Director::getInstance();
    if (!director.isReplacingScene()) {
        director.replaceScene(incoming);
    }
}

void FadeTransition::onExit() {
    Scene::onExit();
    if (outgoing) {
        // Neither scene is a child of the fade, so Scene::onExit does not reach them and the
        // outgoing one is taken down by hand.
        outgoing->onExit();
        outgoing->cleanup();
        releaseAtEndOfFrame(outgoing);
    }
    setInputEnabled(true);
}

void FadeTransition::draw() {
    if (Scene* shown = progress < 0.5f ? outgoing : incoming) {
        shown->visit();
    }
    // Peaks halfway, which hides the switch of scenes: progress 0.25 gives 1 - |0.5 - 1| = 0.5,
    // and progress 0.5 gives 1, full black.
    const float darkness = 1 - std::abs(2 * progress - 1);
    Renderer::getInstance().fillRect({{0, 0}, winSize()}, kBlack, static_cast<uint8_t>(darkness * kOpaque));
}

Scene* lastingScene() {
    const auto* fade = dynamic_cast<FadeTransition*>(runningScene());
    return fade ? fade->getIncoming() : runningScene();
}

} // namespace engine
