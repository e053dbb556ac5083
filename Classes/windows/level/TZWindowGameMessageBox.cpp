/*
 * Shows a win banner that springs up, keeps growing slowly while rays turn behind it, and closes
 * after a given time or on a tap. Opening starts the auto-close timer and the rays, while the
 * transition methods drive the scale and the gold plate's shine. The timer and the growth are
 * tagged actions on the window itself, so that closing and the exit transition can each stop the
 * one they must.
 */
#include "windows/level/TZWindowGameMessageBox.h"

#include "dialogs/Kit.h"
#include "game/Media.h"
#include "ui/KXBlik.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Size kSize{800, 407};

enum ActionTag { kAutoCloseTag = 1, kGrowTag };

} // namespace

TZWindowGameMessageBox* TZWindowGameMessageBox::create(const std::string& text, float seconds,
                                                       Callback onClosed) {
    auto* window = make<TZWindowGameMessageBox>();
    return window->initSettingsWithCallback(text, seconds, std::move(onClosed)) ? window : nullptr;
}

bool TZWindowGameMessageBox::initSettingsWithCallback(const std::string& text, float seconds,
                                                      Callback onClosed) {
    // A negative time counts as zero. The value sets both the wait before closing and the length
    // of the slow growth.
    displayTime = std::max(seconds, 0.0f);
    initCustomFrame("Dialogs/EndGameWin/win_level.png", kSize, std::move(onClosed));
    removeCloseButton();
    add(kit::label(text, 45, {kWhite, {90, 31, 0}}, {.box = {550, 200}}), {0, -10}, kit::kFront);
    goldPlate =
        add(media::spriteFromFile("Dialogs/EndGameWin/win_level_gold.png"), kit::kOrigin, kit::kBehind);
    add(kit::hitArea(kSize, {this, &TZWindowGameMessageBox::dialogMessageBoxOnClose}), kit::kOrigin,
        {.z = kit::kFront, .tag = static_cast<int>(Result::Tapped)});
    return true;
}

void TZWindowGameMessageBox::open() {
    TZDialogWindow::open();
    runAction(act::tagged(kAutoCloseTag, act::sequence(act::delay(displayTime),
                                                       act::call(this, &TZWindowGameMessageBox::close))));
    addLight();
}

void TZWindowGameMessageBox::addLight() {
    Sprite* rays = media::spriteFromFile("Dialogs/EndGameWin/win_level_light_circle.png");
    rays->setBlendFunc(blend::kOneOne);
    // The rays begin invisible at scale 2.5. After half a second they fade in within one second,
    // while their growth to 5.5 takes seven.
    rays->runAction(act::forever(act::rotateBy(1, 15)));
    rays->runAction(act::sequence(act::delay(0.5f), act::fadeTo(1, kOpaque)));
    rays->runAction(act::sequence(act::delay(0.5f), act::ease(Ease::SineIn, act::scaleTo(7, 5.5f))));
    light = place(this, rays, {0, 140}, {.z = kit::kBehind, .scale = 2.5f, .opacity = 0});
}

void TZWindowGameMessageBox::close() {
    if (light) {
        light->stopAllActions();
    }
    stopActionByTag(kAutoCloseTag);
    TZDialogWindow::close();
}

void TZWindowGameMessageBox::transitionIn(Node* sender) {
    // Read before the scale is halved, as it is the size to return to. From a scale of 1 the
    // banner starts at 0.5, springs to 1 in 1.5 seconds and then creeps to 1.1 over displayTime.
    const float fullScale = getScale();
    setScale(fullScale / 2);
    runAction(act::tagged(kGrowTag, act::sequence(act::elasticOut(act::scaleTo(1.5f, fullScale)),
                                                  act::scaleBy(displayTime, 1.1f))));
    TZDialogWindow::transitionIn(sender);
}

void TZWindowGameMessageBox::afterTransitionIn(Node* sender) {
    TZDialogWindow::afterTransitionIn(sender);
    goldPlate->runAction(act::forever(KXBlik::create(2.5f, 0.1f)));
}

void TZWindowGameMessageBox::transitionOut(Node* sender) {
    std::exchange(goldPlate, nullptr)->removeFromParent();
    // The growth may still be running, and would work against the doubling below on the same
    // scale.
    stopActionByTag(kGrowTag);
    runAction(act::ease(Ease::SineIn, act::scaleBy(0.5f, 2)));
    TZDialogWindow::transitionOut(sender);
}

void TZWindowGameMessageBox::dialogMessageBoxOnClose() {
    kit::playClick();
    closeWith(Result::Tapped);
}
