#include "dialogs/KXDialog.h"

#include "dialogs/KXDialogWindowMask.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/FadeTransition.h"
#include "utils/TouchManager.h"

#include <vector>

namespace {

// From the lowest to the topmost. Never destroyed, since dialogs may die while the program exits.
std::vector<KXDialog*>& visibleDialogs() {
    static auto* dialogs = new std::vector<KXDialog*>;
    return *dialogs;
}

} // namespace

KXDialog* KXDialog::create(engine::Callback onClosed) {
    auto* dialog = engine::make<KXDialog>();
    dialog->initWithCallback(std::move(onClosed));
    return dialog;
}

void KXDialog::closeTopDialog() {
    const engine::Ref<KXDialog> dialog = getTopDialog();
    if (!dialog) {
        return;
    }
    dialog->close();
    if (!dialog->opened) {
        removeDialogFromVisibleDialogsList(dialog);
    }
}

int KXDialog::getCountOfOpenedWindows() {
    return static_cast<int>(visibleDialogs().size());
}

KXDialog* KXDialog::getTopDialog() {
    return visibleDialogs().empty() ? nullptr : visibleDialogs().back();
}

void KXDialog::removeDialogFromVisibleDialogsList(const KXDialog* dialog) {
    std::erase(visibleDialogs(), dialog);
}

KXDialog::~KXDialog() {
    removeDialogFromVisibleDialogsList(this);
    TouchManager::getInstance()->freeTouchPriority(this);
}

bool KXDialog::initWithCallback(engine::Callback onClosed) {
    addChild(KXDialogWindowMask::create());
    touchPriority = TouchManager::getInstance()->registerTopTouchPriority(this);
    setCallback(std::move(onClosed));
    return true;
}

void KXDialog::callCallback() {
    callback(this);
    if (tagCallback) {
        tagCallback(getTag());
    }
    if (closeCallback) {
        closeCallback();
    }
}

void KXDialog::open() {
    if (opened) {
        return;
    }
    opened = true;
    transitionIn(this);
    engine::NotificationCenter::getInstance().post(kNotificationDialogOpen);
}

void KXDialog::openWithDelay(float seconds) {
    // The scene does the waiting, so that a dialog never opens over a later one.
    if (engine::Scene* scene = engine::lastingScene()) {
        scene->runAfter(seconds, {this, &KXDialog::open});
    }
}

void KXDialog::close() {
    if (!opened) {
        return;
    }
    opened = false;
    removeDialogFromVisibleDialogsList(this);
    transitionOut(this);
}

void KXDialog::transitionIn(engine::Node*) {
    if (engine::Scene* scene = engine::lastingScene()) {
        scene->addChild(this, kSceneZ);
    }
    afterTransitionIn(this);
}

void KXDialog::afterTransitionIn(engine::Node*) {
    // One that closed itself on entering the stage has already let go.
    if (opened) {
        keepAlive = this;
    }
}

void KXDialog::transitionOut(engine::Node*) {
    removeFromParent();
    afterTransitionOut(this);
}

void KXDialog::afterTransitionOut(engine::Node*) {
    engine::releaseAtEndOfFrame(keepAlive);
    callCallback();
    engine::NotificationCenter::getInstance().post(kNotificationDialogClose);
}

void KXDialog::onEnter() {
    visibleDialogs().push_back(this);
    Layer::onEnter();
}

void KXDialog::onExit() {
    Layer::onExit();
    removeDialogFromVisibleDialogsList(this);
}

void KXDialog::cleanup() {
    Layer::cleanup();
    // A dialog whose scene is replaced never closes, and would hold its touch priority for ever.
    engine::releaseAtEndOfFrame(keepAlive);
}
