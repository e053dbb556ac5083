/*
 * Covers the paused level with a notice that a tap on its hit area dismisses, and tells the rest
 * of the game to resume. The resume signal goes through NotificationCenter, apart from the closing
 * callback. Between open and close a static flag lets other code ask whether the notice is up.
 */
#include "windows/level/PopGameResume.h"

#include "app/AppNotifications.h"
#include "dialogs/Kit.h"
#include "engine/core/NotificationCenter.h"

using namespace engine;

PopGameResume* PopGameResume::create(Callback onClosed) {
    auto* window = make<PopGameResume>();
    return window->initGamePausedWithCallback(std::move(onClosed)) ? window : nullptr;
}

PopGameResume::~PopGameResume() {
    // Posted here as well, so that the game resumes even if the window goes without a tap. After a
    // tap the notification is therefore posted twice.
    NotificationCenter::getInstance().post(kNotificationGameResume);
}

bool PopGameResume::initGamePausedWithCallback(Callback onClosed) {
    const Texts texts = kit::windowTexts("pause");
    initWithWintypeCallback(TZWindowType::Notice, std::move(onClosed));
    setDialogPosition(anchor::kCenter);
    removeCloseButton();
    add(kit::lightLabel(texts["title"], 56, {.fit = {600, 60}}), {0, 30}, kit::kAbovePlate);
    add(kit::lightLabel(texts["message"], 42, {.box = {700, 100}}), {0, -80}, kit::kAbovePlate);
    add(kit::hitArea({700, 500}, {this, &PopGameResume::dialogGamePausedOnClose}), kit::kOrigin,
        {.z = kit::kFront, .tag = static_cast<int>(Result::Tapped)});
    return true;
}

void PopGameResume::open() {
    TZDialogWindow::open();
    windowVisible = true;
}

void PopGameResume::close() {
    windowVisible = false;
    TZDialogWindow::close();
}

void PopGameResume::dialogGamePausedOnClose() {
    kit::playClick();
    NotificationCenter::getInstance().post(kNotificationGameResume);
    closeWith(Result::Tapped);
}
