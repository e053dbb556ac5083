/*
 * Builds a window that fills the screen, laid out 600 design pixels high around its middle.
 * Creation adds a close button, and a background for the shop type; opening scales the window to
 * the real screen and then moves the button to the corner. Opening an open window or closing a
 * closed one does nothing, so no sound plays twice.
 */
#include "dialogs/TZDialogFullscreen.h"

#include "dialogs/Kit.h"
#include "dialogs/WindowLook.h"
#include "ui/Pictures.h"
#include "utils/TZSound.h"

using namespace engine;
using namespace window_look;

namespace {

constexpr float kDesignHeight = 600;

} // namespace

TZDialogFullscreen* TZDialogFullscreen::create(Callback onClosed) {
    auto* window = make<TZDialogFullscreen>();
    window->initWithCallback(std::move(onClosed));
    return window;
}

TZDialogFullscreen* TZDialogFullscreen::create(TZFullscreenType type, Callback onClosed) {
    auto* window = make<TZDialogFullscreen>();
    window->initWithWinTypeCallback(type, std::move(onClosed));
    return window;
}

TZDialogFullscreen* TZDialogFullscreen::create(TZFullscreenType type, Layer* content, Callback onClosed) {
    TZDialogFullscreen* window = create(type, std::move(onClosed));
    window->addChild(content, kit::kAbovePlate);
    return window;
}

bool TZDialogFullscreen::initWithWinTypeCallback(TZFullscreenType type, Callback onClosed) {
    initWithCallback(std::move(onClosed));
    // With no size, any fraction of the window falls on its origin, which open() puts at the
    // screen's middle.
    setContentSize({});
    if (type == TZFullscreenType::Shop) {
        addShopBackground();
    }
    addChild(kit::button(kit::kClose, {this, &TZDialogFullscreen::menuCloseCallback}), kCloseButtonZ,
             kCloseButtonTag);
    return true;
}

void TZDialogFullscreen::addShopBackground() {
    background =
        stretchedPicture("Dialogs/Shop/background_shop.png", kit::size(2 * winSize().width, kDesignHeight));
    addChild(background, kit::kPlate, kBackgroundTag);
}

void TZDialogFullscreen::menuCloseCallback(Node*) {
    close();
}

void TZDialogFullscreen::open() {
    if (getIsOpen()) {
        return;
    }
    KXDialog::open();
    // At a content scale of 2, 600 design pixels are 300 points, so a screen 320 points high needs
    // 320 / 600 * 2 = 1.07.
    setScale(winSize().height / kDesignHeight * contentScale());
    setPosition(winSize().center());
    // Needs the scale and position set above, since it converts a screen point into the window's
    // space.
    moveCloseButtonToCorner();
    TZSound::getInstance()->playEffect(kOpenSound);
}

void TZDialogFullscreen::moveCloseButtonToCorner() {
    closeButton = getChildByTag<KXButton>(kCloseButtonTag);
    // Null when a derived window has removed the button, as MapScreen does.
    if (closeButton) {
        const Vec2 inset = closeButton->getContentSize().at(0.55f, -0.65f) * getScale();
        closeButton->setPosition(convertToNodeSpace(winSize().at(0, 1) + inset));
    }
}

void TZDialogFullscreen::close() {
    if (getIsOpen()) {
        KXDialog::close();
        TZSound::getInstance()->playEffect(kCloseSound);
    }
}
