#pragma once

#include "engine/scene/Scene.h"

#include <cstdint>

namespace engine {

// Owns the running scene and drives the frames.
//
// A host sets the frame size, calls runFrame() as often as its display allows, and shutdown() while the GL
// context still exists. A test calls update() and draw() itself.
class Director {
public:
    static constexpr float kFrameInterval = 1.0f / 60;

    static Director& getInstance();

    // The size of the frame in pixels, which is also the size of the world in points. Zero until it is set.
    void setFrameSize(Size size) { frameSize = size; }
    Size getWinSize() const { return frameSize; }
    // Divides the pixel sizes of textures, frames and labels.
    void setContentScaleFactor(float factor) { contentScale = factor; }
    float getContentScaleFactor() const { return contentScale; }
    // Between frame pixels from the top left and world points; the map is its own inverse.
    Vec2 convertToWorld(Vec2 viewPoint) const { return {viewPoint.x, frameSize.height - viewPoint.y}; }

    // Null before the first scene. During a fade, the FadeTransition.
    Scene* getRunningScene() const { return runningScene; }
    // Takes effect at the end of the current update; of several calls the last one wins. Starts the first
    // scene as well. A fade that is under way is cut short.
    void replaceScene(Scene* scene);
    bool isReplacingScene() const { return nextScene != nullptr; }

    // A node outside any scene, drawn above everything.
    void setNotificationNode(Node* node) { notificationNode = node; }
    Node* getNotificationNode() const { return notificationNode; }

    // While paused, frames are drawn but nothing moves. While the animation is stopped, there are no frames.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

    // Asks the host to close the application.
    void end() { endRequested = true; }
    bool isEndRequested() const { return endRequested; }

    // Runs as many updates as `elapsed` seconds of real time call for, then draws. After a stall only a few
    // are made up for. Returns whether there is a new picture to show.
    bool runFrame(double elapsed);
    // One step of kFrameInterval: actions, schedules, tasks from other threads, and a pending scene change.
    void update();
    void draw();
    uint64_t getUpdateCount() const { return updateCount; }

    // Takes the scene off the stage and lets go of everything that the engine holds.
    void shutdown();

private:
    void switchScene();
    Ref<Scene> takeSceneOnStage();

    Size frameSize;
    float contentScale = 1;
    Ref<Scene> runningScene;
    Ref<Scene> nextScene;
    Ref<Node> notificationNode;
    double unspentTime = 0;
    uint64_t updateCount = 0;
    bool paused = false;
    bool animating = true;
    bool endRequested = false;
};

inline Size winSize() {
    return Director::getInstance().getWinSize();
}

inline float contentScale() {
    return Director::getInstance().getContentScaleFactor();
}

inline Scene* runningScene() {
    return Director::getInstance().getRunningScene();
}

} // namespace engine
