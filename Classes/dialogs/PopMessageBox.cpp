/*
 * Shows a short text in a notice that closes on a tap or by a timer. The timer starts on opening,
 * not on creation, so a notice opened late still gets its full time.
 */
#include "dialogs/PopMessageBox.h"

#include "dialogs/Kit.h"
#include "dialogs/WindowLook.h"

PopMessageBox* PopMessageBox::create(const std::string& text, float autoCloseDelay,
                                     engine::Callback onClosed) {
    return engine::create<PopMessageBox>(text, autoCloseDelay, std::move(onClosed));
}

bool PopMessageBox::init(const std::string& text, float delay, engine::Callback onClosed) {
    constexpr engine::Size kSize{950, 250};

    autoCloseDelay = delay;
    initCustomFrame(window_look::kNoticeBackground, kSize, std::move(onClosed));
    removeCloseButton();
    add(kit::lightLabel(text, 42, {.box = {700, 200}}), {0, -10}, kit::kAbovePlate);
    // Covers the whole notice. Its tag is what onTouchClose() passes to closeWith(), which tells a
    // tap from the timer's plain close().
    add(kit::hitArea(kSize, {this, &PopMessageBox::onTouchClose}), kit::kOrigin,
        {.z = kit::kFront, .tag = kTappedTag});
    return true;
}

void PopMessageBox::open() {
    TZDialogWindow::open();
    if (autoCloseDelay > 0) {
        runAfter(autoCloseDelay, {this, &PopMessageBox::close});
    }
}

void PopMessageBox::openWithDelay(float seconds) {
    // A node's own schedules wait until it is on stage.
    engine::Scheduler::getInstance().scheduleOnce(this, &PopMessageBox::open, seconds);
}

void PopMessageBox::onTouchClose(engine::Node* sender) {
    kit::playClick();
    closeWith(sender->getTag());
}
