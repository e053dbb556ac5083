#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/GameThread.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FadeTransition.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMostUpdatesPerFrame = 5;
// A 60 Hz display delivers frames a hair early or late. Running an update this much ahead of its time keeps
// that jitter from turning into frames with no update and frames with two; the loan is paid back.
constexpr double kEarliness = 0.002;

void takeOffStage(Scene* scene) {
    if (scene) {
        scene->onExit();
        scene->cleanup();
    }
}

} // namespace

Director& Director::getInstance() {
    static auto* instance = new Director;
    return *instance;
}

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == runningScene || scene == nextScene) {
        return;
    }
    // A scene that never gets its turn would be kept alive by the actions that wait on it.
    if (auto* fade = dynamic_cast<FadeTransition*>(nextScene.get())) {
        fade->getIncoming()->cleanup();
    } else if (nextScene && !nextScene->isRunning()) {
        nextScene->cleanup();
    }
    releaseAtEndOfFrame(nextScene);
    nextScene = scene;
}

// Ends a fade that is running, and returns the one scene that is on stage afterwards.
Ref<Scene> Director::takeSceneOnStage() {
    const Ref<FadeTransition> fade = dynamic_cast<FadeTransition*>(runningScene.get());
    if (fade) {
        runningScene = fade->getIncoming();
        takeOffStage(fade);
    }
    return runningScene;
}

void Director::switchScene() {
    const Ref<Scene> next = std::exchange(nextScene, nullptr);
    const Ref<Scene> previous = takeSceneOnStage();
    if (auto* fade = dynamic_cast<FadeTransition*>(next.get())) {
        fade->setOutgoing(previous);
        runningScene = next;
        next->onEnter();
        return;
    }
    if (next != previous) {
        takeOffStage(previous);
        runningScene = next;
        next->onEnter();
    }
    next->onEnterTransitionDidFinish();
}

bool Director::runFrame(double elapsed) {
    if (!animating) {
        return false;
    }
    unspentTime = std::min(unspentTime + elapsed, kMostUpdatesPerFrame * double{kFrameInterval});
    if (unspentTime + kEarliness < kFrameInterval) {
        return false;
    }
    for (; unspentTime + kEarliness >= kFrameInterval; unspentTime -= kFrameInterval) {
        update();
    }
    draw();
    return true;
}

void Director::update() {
    if (!paused) {
        ++updateCount;
        ActionManager::getInstance().update(kFrameInterval);
        Scheduler::getInstance().update(kFrameInterval);
        runGameThreadTasks();
    }
    if (nextScene) {
        switchScene();
    }
    drainAutoreleasePool();
}

void Director::draw() {
    Renderer& renderer = Renderer::getInstance();
    renderer.beginFrame(frameSize);
    if (runningScene) {
        runningScene->visit();
    }
    if (notificationNode) {
        notificationNode->visit();
    }
    renderer.endFrame();
    drainAutoreleasePool();
}

void Director::shutdown() {
    takeOffStage(takeSceneOnStage());
    runningScene.reset();
    nextScene.reset();
    notificationNode.reset();
    drainAutoreleasePool();

    dropGameThreadTasks();
    ActionManager::getInstance().clear();
    Scheduler::getInstance().clear();
    TouchDispatcher::getInstance().clear();
    drainAutoreleasePool();
    Renderer::getInstance().shutdown();
}

} // namespace engine
