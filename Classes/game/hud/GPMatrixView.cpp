/*
 * Grows a picture of the grid out of the screen's centre, over turning rays and a mask, and takes
 * the touches until it is gone. A touch leads to close, which sends off each part that exists and
 * then removes the view. The notifications are tied to entering and leaving the scene, so the
 * closing one is posted only when the exit effects are over.
 */
#include "game/hud/GPMatrixView.h"

#include "dialogs/KXDialog.h"
#include "dialogs/Kit.h"
#include "dialogs/WindowLook.h"
#include "engine/core/NotificationCenter.h"
#include "game/Media.h"
#include "ui/Pictures.h"
#include "utils/TouchManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSpeck = 0.001f;

Node* addRays(Node* parent, kit::Spot spot, const kit::Look& look, float degrees) {
    Sprite* rays = place(parent, media::spriteFromFile("game/Design/background_screenshot.png"), spot, look);
    rays->runAction(act::forever(act::rotateBy(5, degrees)));
    return rays;
}

} // namespace

GPMatrixView* GPMatrixView::create(Node* gridPicture) {
    return engine::create<GPMatrixView>(gridPicture);
}

GPMatrixView::~GPMatrixView() {
    TouchManager::getInstance()->freeTouchPriority(this);
}

bool GPMatrixView::init(Node* gridPicture) {
    const Size screen = winSize();
    setPosition(screen.center());
    listenForTouches(TouchManager::getInstance()->registerTopTouchPriority(this), /*swallows=*/true);

    mask = place(this, stretchedPicture(window_look::kBackMask, screen), kit::kOrigin,
                 {.z = kit::kBehind, .opacity = 0});
    if (mask) {
        mask->runAction(act::fadeIn(1));
    }

    rays = addRays(this, kit::kOrigin, {.z = kit::kAbovePlate, .scale = kSpeck, .opacity = 160}, 50);
    // A child of the outer rays, so the turns add up: 50 and 40 degrees make 90 in five seconds.
    // Its scale is likewise a share of theirs.
    innerRays = addRays(rays, kit::kCenter, {.scale = 0.9f, .opacity = 120}, 40);
    rays->runAction(act::ease(Ease::SineOut, act::scaleTo(1, screen.height / 500 * contentScale())));

    picture = place(this, gridPicture, kit::kOrigin, {.z = kit::kOnTop, .scale = kSpeck});
    if (picture) {
        const Size size = picture->getContentSize();
        // The smaller ratio keeps both limits: on a screen of 1000 by 600, a picture of 800 by 900
        // gets min(0.75, 0.6), so 0.6.
        const float fit = std::min(screen.width * 0.6f / size.width, screen.height * 0.9f / size.height);
        picture->runAction(act::ease(Ease::SineOut, act::scaleTo(2, fit)));
    }
    return true;
}

void GPMatrixView::close() {
    // Each touch calls this again while the exit is running, and must not restart it.
    if (std::exchange(closing, true)) {
        return;
    }
    const auto leave = [](Node* node, ActionPtr exit) {
        if (node) {
            node->stopAllActions();
            node->runAction(std::move(exit));
        }
    };
    leave(rays, act::spawn(act::scaleBy(1, 2), act::fadeTo(1, 0)));
    leave(innerRays, act::spawn(act::scaleBy(1, 2), act::fadeTo(1, 0)));
    leave(mask, act::fadeTo(1, 0));
    leave(picture, act::scaleTo(0.5f, kSpeck));
    // Outlasts the longest exit, which takes one second.
    runAction(act::sequence(act::delay(1.5f), act::removeSelf()));
}

void GPMatrixView::onEnter() {
    Layer::onEnter();
    NotificationCenter::getInstance().post(kNotificationDialogOpen);
}

void GPMatrixView::onExit() {
    Layer::onExit();
    NotificationCenter::getInstance().post(kNotificationDialogClose);
}

bool GPMatrixView::onTouchBegan(const Touch&) {
    close();
    return true;
}
