/*
 * Covers the running scene with a mask, a picture stretched to the window and a loading ball. The
 * children are built once in init; show and close then only attach and detach the whole.
 */
#include "utils/ScreenLocker.h"

#include "dialogs/KXDialogWindowMask.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "utils/LoadingBall.h"

namespace {

constexpr int kBehindMask = -1;
constexpr int kAboveMask = 1;
constexpr int kAboveDialogs = 10000;

} // namespace

ScreenLocker* ScreenLocker::create() {
    return engine::create<ScreenLocker>();
}

bool ScreenLocker::init() {
    // The origin lies at the window's centre, so the children need no position.
    const engine::Size window = engine::winSize();
    setPosition(window.center());
    setTag(LOCKER_TAG);

    addChild(KXDialogWindowMask::create());
    if (auto* shade = engine::Sprite::create("Dialogs/backmask.png")) {
        // Each axis has its own factor: a picture 100 wide in a window 800 wide is scaled by 8.
        shade->setScaleX(window.width / shade->getContentSize().width);
        shade->setScaleY(window.height / shade->getContentSize().height);
        addChild(shade, kBehindMask);
    }
    addChild(createLoadingBall("Splash/", window.height / 5), kAboveMask);
    return true;
}

bool ScreenLocker::isActive() {
    const auto* scene = engine::runningScene();
    return scene && scene->getChildByTag(LOCKER_TAG);
}

void ScreenLocker::show() {
    // Without a running scene, or while already attached, this does nothing, so a repeated call
    // cannot add the node twice.
    if (auto* scene = engine::runningScene(); scene && !getParent()) {
        setScale(scene->getScale());
        scene->addChild(this, kAboveDialogs);
    }
}

void ScreenLocker::close() {
    removeFromParent();
}
