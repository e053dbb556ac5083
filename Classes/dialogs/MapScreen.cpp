/*
 * Lays out a full-screen window around one large picture, in design pixels on a screen 600 high.
 * The title bar is scaled, so what hangs on it is measured in the bar's own pixels. Initialising
 * drops the base window's close button, and a separate call adds the back button.
 */
#include "dialogs/MapScreen.h"

#include "ui/KXStrings.h"

using namespace engine;

Size MapScreen::screen() {
    constexpr float kHeight = 600;
    // The width follows the screen's shape: 1920 by 1080 gives about 1067 by 600.
    return {kHeight * winSize().width / winSize().height, kHeight};
}

KXLabelTTF* MapScreen::makeTitle(const std::string& text) {
    return kit::label(text, 42, kTitleInk, {.fit = {500, 50}});
}

void MapScreen::hangTitleBar(Node* bar, const Node* plate) {
    // A plate 100 high covers 80 once scaled, so its middle goes (600 - 80) / 2 = 260 above the
    // window's.
    bar->setPosition(kit::point(0, (screen().height - kit::designSize(plate).height * kTitleScale) / 2));
}

MapScreen::Extensions MapScreen::extendSideways(Sprite* picture, const std::string& file) {
    if (!picture || screen().width <= kit::designSize(picture).width) {
        return {};
    }
    const auto side = [&](const char* ending) {
        return kit::sprite(KXStrings::Replace(file, ".jpg", ending));
    };
    return {
        .left = place(picture, side("_left.jpg"), kit::kOrigin, {.anchor = anchor::kBottomRight}),
        .right = place(picture, side("_right.jpg"), kit::fraction(1, 0), {.anchor = anchor::kBottomLeft}),
    };
}

void MapScreen::fadeIn(Node* node) {
    if (node && node->hasOpacity()) {
        node->setOpacity(0);
        node->runAction(act::fadeTo(0.5f, kOpaque));
    }
}

void MapScreen::initScreen(Callback onClosed) {
    initWithWinTypeCallback(TZFullscreenType::Bare, std::move(onClosed));
    removeChildByTag(kCloseButtonTag);
}

KXButton* MapScreen::claim(KXButton* button) const {
    button->setPriority(getDialogTouchPriority());
    button->setSwallowsTouches(true);
    return button;
}

KXButton* MapScreen::addBackButton(Node* bar, const std::string& text, Callback onClick) const {
    KXButton* back = claim(kit::button(kit::kBack, kit::kOwnSize, {text, 36, kTitleInk}, std::move(onClick)));
    back->setTextPositionX(0.02f * back->getContentSize().width);
    // The button's middle stands 0.6 of its width from the screen's edge, which leaves a gap of a
    // tenth.
    return place(bar, back, {0.6f * kit::designSize(back).width - titleBarReach(), 0});
}
